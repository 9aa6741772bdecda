// The rules of play and the drag's own variables: a press arms a piece, and a drag or an arrow key
// slides it cell by cell until the colour painted beyond its leading edge says that something
// blocks it.
#include "play.h"

#include "form1.h"
#include "keys.h"

#include <cassert>

namespace {

// The way an arrow key slides a piece, or none for any other key.
std::optional<Direction> arrowDirection(short KeyCode) {
    switch (KeyCode) {
    case vbKeyLeft:
        return Direction::Left;
    case vbKeyRight:
        return Direction::Right;
    case vbKeyUp:
        return Direction::Up;
    case vbKeyDown:
        return Direction::Down;
    }
    return std::nullopt;
}

} // namespace

Play::Play(Form1& form) : form(form) {
    form.Label1.MouseDown = [this](short i, short b, short s, float x, float y) {
        Label1_MouseDown(i, b, s, x, y);
    };
    form.Label1.MouseMove = [this](short i, short b, short s, float x, float y) {
        Label1_MouseMove(i, b, s, x, y);
    };
    form.Label1.KeyDown = [this](short i, short k, short s) { Label1_KeyDown(i, k, s); };
    form.Label1.AccessibleDescription = [this](short i) { return Label1_AccessibleDescription(i); };
}

Play::~Play() {
    // The form may outlive the rules; none of its handlers is left pointing at them.
    form.Label1.MouseDown = nullptr;
    form.Label1.MouseMove = nullptr;
    form.Label1.KeyDown = nullptr;
    form.Label1.AccessibleDescription = nullptr;
}

void Play::Label1_MouseDown(short, short, short, float X, float Y) {
    form.refusedIndex = -1;
    armed = true;
    pressX = X;
    pressY = Y;
    form.Command1.SetVisible(false);
}

void Play::Label1_MouseMove(short Index, short Button, short, float X, float Y) {
    if (Button != 1 || !armed) return;
    moved = 0;
    dragX = pressX - X;
    dragY = pressY - Y;
    const std::optional<Direction> direction = chosenDirection();
    if (!direction) return;
    // A drag to the right gets one try per press, blocked or not; the other directions stay
    // armed until they have made their first step.
    if (*direction == Direction::Right) armed = false;
    slide(Index, *direction);
    if (moved == -1) armed = false;
    finish();
}

void Play::Label1_KeyDown(short Index, short KeyCode, short) {
    // An arrow is a drag that way: one slide for each press, blocked or not.
    const std::optional<Direction> direction = arrowDirection(KeyCode);
    if (!direction) return;
    form.Command1.SetVisible(false);
    moved = 0;
    slide(Index, *direction);
    finish();
    if (moved == 0) form.Refuse(Index, *direction);
}

std::string Play::Label1_AccessibleDescription(short Index) const {
    unsigned ways = 0;
    for (int d = 0; d < static_cast<int>(Steps.size()); ++d)
        if (nextCellFree(Index, static_cast<Direction>(d))) ways |= 1u << d;
    return form.SlideDescription(Index, ways, freeCells());
}

std::optional<Direction> Play::chosenDirection() const {
    // The pointer must be beyond the threshold along an axis; sideways wins over up and down.
    if (dragX < -DragThreshold) return Direction::Right;
    if (dragX > DragThreshold) return Direction::Left;
    if (dragY < -DragThreshold) return Direction::Down;
    if (dragY > DragThreshold) return Direction::Up;
    return std::nullopt;
}

bool Play::nextCellFree(int Index, Direction direction) const {
    // A probe 500 twips beyond the edge crosses the 105-twip gap and lands well inside the next
    // cell; along the edge, 500 falls in the first cell and 1500 in the second of a long side.
    const Label& piece = form.Label1[Index];
    const float L = piece.Left(), T = piece.Top(), W = piece.Width(), H = piece.Height();
    // Sideways, the probes stand beyond the right or left edge and down it; otherwise below or
    // above the piece and across it.
    const Step s = stepOf(direction);
    if (s.x != 0) {
        const float x = s.x > 0 ? L + W + ProbeNear : L - ProbeNear;
        return showsBackground(x, T + ProbeNear) &&
               (H <= LongSide || showsBackground(x, T + ProbeFar));
    }
    const float y = s.y > 0 ? T + H + ProbeNear : T - ProbeNear;
    return showsBackground(L + ProbeNear, y) && (W <= LongSide || showsBackground(L + ProbeFar, y));
}

bool Play::showsBackground(float x, float y) const {
    // Only the grey background reads this high: pieces, their captions and the world outside
    // the window (-1) all read below.
    return form.Point(x, y) >= BlockedBelow;
}

std::vector<Cell> Play::freeCells() const {
    // A cell is free where the grey shows through, read where a slide's near probe lands in it.
    std::vector<Cell> free;
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column)
            if (showsBackground(cellLeft(column) + ProbeNear, cellTop(row) + ProbeNear))
                free.push_back({column, row});
    return free;
}

void Play::slide(int Index, Direction direction) {
    // The direction doesn't change within the event, so the piece keeps going the same way until
    // something blocks it; the window's edge always does in the end, as long as a step moves
    // the piece, which it does once the form has loaded and set the step.
    assert(form.gridStep > 0);
    while (nextCellFree(Index, direction)) {
        step(Index, direction);
        moved = -1;
    }
}

void Play::step(int Index, Direction direction) {
    Label& piece = form.Label1[Index];
    const Step s = stepOf(direction);
    piece.Move(piece.Left() + s.x * form.gridStep, piece.Top() + s.y * form.gridStep);
}

void Play::finish() {
    if (moved == -1) {
        form.CountMove();
        // Every move counted is one that Ctrl+Z can take back.
        form.Remember(false);
    }
    form.ShowCount();
}
