// The stored shortest solution, as the solver names its moves.
#include "storedsolution.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

std::vector<Move> loadSolution(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::vector<Move> moves;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        Move move{};
        std::string direction;
        if (!(fields >> move.piece >> direction >> move.cells))
            throw std::runtime_error("bad move line: " + line);
        const auto parsed = directionFromName(direction);
        if (!parsed) throw std::runtime_error("bad direction: " + line);
        move.direction = *parsed;
        moves.push_back(move);
    }
    return moves;
}
