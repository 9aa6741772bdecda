// The board model of the puzzle, free of Qt: where the pieces stand, whether it can hold a layout,
// how a slide moves them, and keys that tell layouts apart.
#pragma once

#include "boardnumbers.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

std::string_view directionName(Direction direction);
std::optional<Direction> directionFromName(std::string_view name);

// A slide of one piece as far as it goes, and how many cells that is.
struct Move {
    int piece;
    Direction direction;
    int cells;

    bool operator==(const Move& other) const = default;
};

class Board {
  public:
    static constexpr int PieceCount = ::PieceCount;

    // The starting layout, HomeCells.
    static Board home();
    // The layout with each piece's top-left corner in the cell given for it, in the order of
    // the pieces, or none where a piece would stand off the board or over another.
    static std::optional<Board> at(const std::array<Cell, PieceCount>& cells);

    int column(int piece) const;
    int row(int piece) const;
    // The piece that covers a cell, or -1 where the cell is free or off the board.
    int pieceAt(int column, int row) const;

    // How many cells the piece would slide before being blocked (0 when it cannot move).
    int slideDistance(int piece, Direction direction) const;
    // Slides the piece as far as it goes and returns the number of cells it moved.
    int move(int piece, Direction direction);
    // Every move that slides a piece from this layout, in the order of the pieces and then of
    // the directions, with the layout each leaves.
    std::vector<std::pair<Move, Board>> moves() const;

    bool isSolved() const;
    // Identifies the layout up to swapping pieces of the same shape.
    std::uint64_t key() const;

    bool operator==(const Board& other) const = default;

  private:
    using Grid = std::array<std::int8_t, Columns * Rows>;

    Board() = default;
    Grid grid() const;
    int slideDistance(const Grid& grid, int piece, Direction direction) const;

    // Top-left cell of each piece as row * Columns + column.
    std::array<std::uint8_t, PieceCount> anchors_{};
};
