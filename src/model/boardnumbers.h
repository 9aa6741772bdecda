// The board's numbers, named once for the game, the solver, the tests and the end-to-end scripts:
// the grid, the pieces and their home, colours, probes, the goal and the directions.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

// Colours as BackColor and Point give them, 0x00BBGGRR: olive pieces, and dark red at the goal.
constexpr std::int32_t PieceColour = 32896;
constexpr std::int32_t GoalColour = 150;
// Only the grey background reads at least this; pieces, captions and the world outside read below.
constexpr std::int32_t BlockedBelow = 1000000;

// A drag chooses its direction once the pointer is more than this many twips away along an axis.
constexpr int DragThreshold = 400;
// Probes this far beyond a piece's leading edge, and this far along it, land inside the cells
// next to it; the far one is needed only beside a side longer than the cut-off.
constexpr int ProbeNear = 500;
constexpr int ProbeFar = 1500;
constexpr int LongSide = 1000;

// The grid, in twips: where the first cell begins, how far apart the cells lie, and its size.
constexpr int BoardMargin = 120;
constexpr int CellPitch = 1080;
constexpr int Columns = 4;
constexpr int Rows = 5;
constexpr int cellLeft(int column) {
    return BoardMargin + CellPitch * column;
}
constexpr int cellTop(int row) {
    return BoardMargin + CellPitch * row;
}

// A piece n cells long measures this much less than n pitches along that side, which leaves a gap
// of as much between neighbours.
constexpr int PieceGap = 105;
constexpr int pieceLength(int cells) {
    return CellPitch * cells - PieceGap;
}

// The column or row of the cell that begins nearest to a place in twips: a piece stands on the
// grid, where this is the cell of its corner.
inline int gridIndex(float twips) {
    return static_cast<int>(std::lround((twips - BoardMargin) / CellPitch));
}

// A cell of the grid by its column and row, both counted from 0 at the upper left.
struct Cell {
    int column, row;
    bool operator==(const Cell& other) const = default;
};

// The pieces, in the order of the game's control array: each one's size in cells, and the cell of
// its top-left corner in a new game. Row by row from the top, a dot for a free cell, that is
// "0 0 4 4" / "0 0 3 3" / "1 2 . ." / "7 8 5 5" / "7 8 6 6".
constexpr int PieceCount = 9;
struct Shape {
    int width, height;
    bool operator==(const Shape& other) const = default;
};
constexpr std::array<Shape, PieceCount> PieceShapes{
    {{2, 2}, {1, 1}, {1, 1}, {2, 1}, {2, 1}, {2, 1}, {2, 1}, {1, 2}, {1, 2}}};
constexpr std::array<Cell, PieceCount> HomeCells{
    {{0, 0}, {0, 2}, {1, 2}, {2, 1}, {2, 0}, {2, 3}, {2, 4}, {0, 3}, {1, 3}}};

// The goal: the big square's top-left corner below 3000 twips and left of 200, which on the grid
// only the lower-left place (column 0, row 3) gives.
constexpr bool atGoal(float left, float top) {
    return top > 3000 && left < 200;
}
static_assert(atGoal(cellLeft(0), cellTop(3)) && !atGoal(cellLeft(1), cellTop(3)) &&
              !atGoal(cellLeft(0), cellTop(2)));

// The big square's caption: twelve spaces, then the count in decimal.
inline std::string countCaption(int count) {
    return std::string(12, ' ') + std::to_string(count);
}

// The four ways a piece slides, in the order that the solver tries and names them.
enum class Direction { Left, Right, Up, Down };
// One cell's step each way, in columns and rows: x grows to the right and y downwards.
struct Step {
    int x, y;
};
constexpr std::array<Step, 4> Steps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
constexpr Step stepOf(Direction direction) {
    return Steps[static_cast<int>(direction)];
}
