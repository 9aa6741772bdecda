// Command-line tool printing a shortest solution of the puzzle from its home layout.
#include "solver.h"

#include <cstdio>
#include <iostream>
#include <string_view>

namespace {

constexpr std::string_view usage = "usage: quervalsk-solve [--json]";

void printText(const Solver& solver) {
    std::cout << "moves " << solver.minimumMoves() << '\n';
    std::cout << "states " << solver.statesReached() << '\n';
    for (const Move& move : solver.solution())
        std::cout << move.piece << ' ' << directionName(move.direction) << ' ' << move.cells
                  << '\n';
}

void printJson(const Solver& solver) {
    std::cout << "{\"moves\":" << solver.minimumMoves() << ",\"states\":" << solver.statesReached()
              << ",\"solution\":[";
    const char* separator = "";
    for (const Move& move : solver.solution()) {
        std::cout << separator << "{\"piece\":" << move.piece << ",\"direction\":\""
                  << directionName(move.direction) << "\",\"cells\":" << move.cells << '}';
        separator = ",";
    }
    std::cout << "]}\n";
}

} // namespace

int main(int argc, char* argv[]) {
    bool json = false;
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::cout << usage << '\n';
        return 0;
    }
    if (argc == 2 && std::string_view(argv[1]) == "--json") {
        json = true;
    } else if (argc != 1) {
        std::cerr << usage << '\n';
        return 2;
    }

    const Solver solver;
    if (!solver.solved()) {
        std::cerr << "quervalsk-solve: the goal cannot be reached\n";
        return 1;
    }
    if (json)
        printJson(solver);
    else
        printText(solver);
    return 0;
}
