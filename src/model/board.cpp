// The board model of the puzzle, free of Qt: where the pieces stand, whether it can hold a layout,
// how a slide moves them, and keys that tell layouts apart.
#include "board.h"

#include <algorithm>

namespace {

// Pieces with the same shape are interchangeable; this names the shape (1..4).
constexpr int shapeClass(const Shape& shape) {
    if (shape == Shape{2, 2}) return 1;
    if (shape == Shape{1, 1}) return 2;
    if (shape == Shape{2, 1}) return 3;
    return 4;
}

constexpr std::array<std::string_view, 4> directionNames{"left", "right", "up", "down"};

bool validPiece(int piece) {
    return piece >= 0 && piece < Board::PieceCount;
}

} // namespace

std::string_view directionName(Direction direction) {
    return directionNames[static_cast<int>(direction)];
}

std::optional<Direction> directionFromName(std::string_view name) {
    for (std::size_t i = 0; i < directionNames.size(); ++i) {
        if (directionNames[i] == name) return static_cast<Direction>(i);
    }
    return std::nullopt;
}

Board Board::home() {
    // The layout of a new game is one that the model holds.
    return *at(HomeCells);
}

std::optional<Board> Board::at(const std::array<Cell, PieceCount>& cells) {
    Board board;
    for (int piece = 0; piece < PieceCount; ++piece) {
        const Cell cell = cells[piece];
        const Shape& shape = PieceShapes[piece];
        if (cell.column < 0 || cell.row < 0 || cell.column + shape.width > Columns ||
            cell.row + shape.height > Rows)
            return std::nullopt;
        board.anchors_[piece] = static_cast<std::uint8_t>(cell.row * Columns + cell.column);
    }
    // Each cell holds one piece at most: as many cells are covered as the pieces' areas add up to.
    int area = 0;
    for (const Shape& shape : PieceShapes)
        area += shape.width * shape.height;
    const Grid grid = board.grid();
    if (std::count(grid.begin(), grid.end(), -1) != Columns * Rows - area) return std::nullopt;
    return board;
}

int Board::column(int piece) const {
    return validPiece(piece) ? anchors_[piece] % Columns : -1;
}

int Board::row(int piece) const {
    return validPiece(piece) ? anchors_[piece] / Columns : -1;
}

int Board::pieceAt(int column, int row) const {
    if (column < 0 || row < 0 || column >= Columns || row >= Rows) return -1;
    return grid()[row * Columns + column];
}

Board::Grid Board::grid() const {
    Grid cells;
    cells.fill(-1);
    for (int piece = 0; piece < PieceCount; ++piece) {
        for (int dy = 0; dy < PieceShapes[piece].height; ++dy) {
            for (int dx = 0; dx < PieceShapes[piece].width; ++dx)
                cells[anchors_[piece] + dy * Columns + dx] = static_cast<std::int8_t>(piece);
        }
    }
    return cells;
}

int Board::slideDistance(int piece, Direction direction) const {
    if (!validPiece(piece)) return 0;
    return slideDistance(grid(), piece, direction);
}

int Board::slideDistance(const Grid& cells, int piece, Direction direction) const {
    const Step step = stepOf(direction);
    const Shape& shape = PieceShapes[piece];
    const int left = column(piece);
    const int top = row(piece);

    int distance = 0;
    for (;;) {
        const int nextLeft = left + (distance + 1) * step.x;
        const int nextTop = top + (distance + 1) * step.y;
        if (nextLeft < 0 || nextTop < 0 || nextLeft + shape.width > Columns ||
            nextTop + shape.height > Rows)
            return distance;
        for (int dy = 0; dy < shape.height; ++dy) {
            for (int dx = 0; dx < shape.width; ++dx) {
                const int occupant = cells[(nextTop + dy) * Columns + nextLeft + dx];
                if (occupant != -1 && occupant != piece) return distance;
            }
        }
        ++distance;
    }
}

int Board::move(int piece, Direction direction) {
    const int distance = slideDistance(piece, direction);
    if (distance == 0) return 0;
    const Step step = stepOf(direction);
    anchors_[piece] =
        static_cast<std::uint8_t>(anchors_[piece] + distance * (step.y * Columns + step.x));
    return distance;
}

std::vector<std::pair<Move, Board>> Board::moves() const {
    // The grid is laid out once for all the pieces and directions that a search tries.
    const Grid cells = grid();
    std::vector<std::pair<Move, Board>> result;
    for (int piece = 0; piece < PieceCount; ++piece)
        for (int d = 0; d < static_cast<int>(Steps.size()); ++d) {
            const auto direction = static_cast<Direction>(d);
            const int distance = slideDistance(cells, piece, direction);
            if (distance == 0) continue;
            Board next = *this;
            const Step step = stepOf(direction);
            next.anchors_[piece] =
                static_cast<std::uint8_t>(anchors_[piece] + distance * (step.y * Columns + step.x));
            result.push_back({{piece, direction, distance}, next});
        }
    return result;
}

bool Board::isSolved() const {
    // The game's own test, on the place in twips where the big square's cell lies on the board.
    return atGoal(cellLeft(column(0)), cellTop(row(0)));
}

std::uint64_t Board::key() const {
    // Three bits per cell holding the shape class; a run of same-class cells tiles only one
    // way on this board, so equal keys mean equal layouts up to swapping alike pieces.
    std::uint64_t value = 0;
    const Grid cells = grid();
    for (int cell = Columns * Rows - 1; cell >= 0; --cell) {
        const int piece = cells[cell];
        value = (value << 3) |
                static_cast<std::uint64_t>(piece < 0 ? 0 : shapeClass(PieceShapes[piece]));
    }
    return value;
}
