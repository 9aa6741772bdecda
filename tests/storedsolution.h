// The stored shortest solution, as the solver names its moves.
#pragma once

#include "solver.h"

#include <string>
#include <vector>

// Reads "piece direction cells" lines.
std::vector<Move> loadSolution(const std::string& path);
