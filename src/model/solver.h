// Breadth-first search for a shortest solution of the puzzle.
#pragma once

#include "board.h"

#include <cstddef>
#include <vector>

class Solver {
  public:
    // Explores every layout reachable from the start and keeps one shortest path to the goal.
    explicit Solver(const Board& start = Board::home());

    bool solved() const { return !solution_.empty() || start_.isSolved(); }
    // Number of moves of a shortest solution, or -1 when the goal cannot be reached.
    int minimumMoves() const { return solved() ? static_cast<int>(solution_.size()) : -1; }
    // Distinct layouts reachable from the start, counting alike pieces as interchangeable.
    std::size_t statesReached() const { return statesReached_; }
    // Moves name the actual pieces, tracked from the start layout.
    const std::vector<Move>& solution() const { return solution_; }

  private:
    Board start_;
    std::size_t statesReached_ = 0;
    std::vector<Move> solution_;
};
