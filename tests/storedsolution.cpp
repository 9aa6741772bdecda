// The stored shortest solution, and playing one of its moves through the window as a drag.
#include "storedsolution.h"

#include "gamefixture.h"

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

void playMove(GameFixture& game, const Move& move) {
    switch (move.direction) {
    case Direction::Left:
        game.drag(move.piece, -600, 0);
        break;
    case Direction::Right:
        game.drag(move.piece, 600, 0);
        break;
    case Direction::Up:
        game.drag(move.piece, 0, -600);
        break;
    case Direction::Down:
        game.drag(move.piece, 0, 600);
        break;
    }
}
