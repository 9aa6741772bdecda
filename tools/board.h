// Board model of the puzzle: piece placement, sliding moves and layout keys.
#pragma once

#include "boardnumbers.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

std::string_view directionName(Direction direction);
std::optional<Direction> directionFromName(std::string_view name);

class Board {
  public:
    static constexpr int PieceCount = 9;

    // The starting layout: "0 0 4 4" / "0 0 3 3" / "1 2 . ." / "7 8 5 5" / "7 8 6 6".
    static Board home();

    int column(int piece) const;
    int row(int piece) const;

    // How many cells the piece would slide before being blocked (0 when it cannot move).
    int slideDistance(int piece, Direction direction) const;
    // Slides the piece as far as it goes and returns the number of cells it moved.
    int move(int piece, Direction direction);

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
