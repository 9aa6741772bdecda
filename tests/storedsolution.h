// The stored shortest solution, and playing one of its moves through the window as a drag.
#pragma once

#include "solver.h"

#include <string>
#include <vector>

class GameFixture;

// Reads "piece direction cells" lines.
std::vector<Move> loadSolution(const std::string& path);
// Drags the move's piece from its centre 600 twips in the move's direction.
void playMove(GameFixture& game, const Move& move);
