// The rules of play: a press arms a piece, and a drag or an arrow key slides it cell by cell until
// the colour painted beyond its leading edge says that something blocks it.
#include "play.h"

#include "form1.h"
#include "keys.h"

#include <string>

Play::Play(Form1& form) : form(form) {
    form.Label1.MouseDown = [this](short i, short b, short s, float x, float y) {
        Label1_MouseDown(i, b, s, x, y);
    };
    form.Label1.MouseMove = [this](short i, short b, short s, float x, float y) {
        Label1_MouseMove(i, b, s, x, y);
    };
    form.Label1.KeyDown = [this](short i, short k, short s) { Label1_KeyDown(i, k, s); };
}

void Play::Label1_MouseDown(short, short, short, float X, float Y) {
    form.armed = true;
    form.pressX = X;
    form.pressY = Y;
    form.Command1.SetVisible(false);
}

void Play::Label1_MouseMove(short Index, short Button, short, float X, float Y) {
    if (Button != 1 || !form.armed) return;
    form.moved = 0;
    form.dragX = form.pressX - X;
    form.dragY = form.pressY - Y;
    const Direction direction = chosenDirection();
    if (direction == Direction::None) return;
    // A drag to the right gets one try per press, blocked or not; the other directions stay
    // armed until they have made their first step.
    if (direction == Direction::Right) form.armed = false;
    slide(Index, direction);
    if (form.moved == -1) form.armed = false;
    finish();
}

void Play::Label1_KeyDown(short Index, short KeyCode, short) {
    // An arrow is a drag that way: one slide for each press, blocked or not.
    const Direction direction = KeyCode == vbKeyRight  ? Direction::Right
                                : KeyCode == vbKeyLeft ? Direction::Left
                                : KeyCode == vbKeyDown ? Direction::Down
                                : KeyCode == vbKeyUp   ? Direction::Up
                                                       : Direction::None;
    if (direction == Direction::None) return;
    form.Command1.SetVisible(false);
    form.moved = 0;
    slide(Index, direction);
    finish();
}

Play::Direction Play::chosenDirection() const {
    // The pointer must be more than 400 twips away along an axis; sideways wins over up and down.
    if (form.dragX < -400) return Direction::Right;
    if (form.dragX > 400) return Direction::Left;
    if (form.dragY < -400) return Direction::Down;
    if (form.dragY > 400) return Direction::Up;
    return Direction::None;
}

bool Play::nextCellFree(int Index, Direction direction) const {
    // A probe 500 twips beyond the edge crosses the 105-twip gap and lands well inside the next
    // cell; along the edge, 500 falls in the first cell and 1500 in the second of a long side.
    const Label& piece = form.Label1[Index];
    const float L = piece.Left(), T = piece.Top(), W = piece.Width(), H = piece.Height();
    switch (direction) {
    case Direction::Right:
        return showsBackground(L + W + 500, T + 500) &&
               (H <= 1000 || showsBackground(L + W + 500, T + 1500));
    case Direction::Left:
        return showsBackground(L - 500, T + 500) &&
               (H <= 1000 || showsBackground(L - 500, T + 1500));
    case Direction::Down:
        return showsBackground(L + 500, T + H + 500) &&
               (W <= 1000 || showsBackground(L + 1500, T + H + 500));
    case Direction::Up:
        return showsBackground(L + 500, T - 500) &&
               (W <= 1000 || showsBackground(L + 1500, T - 500));
    case Direction::None:
        break;
    }
    return false;
}

bool Play::showsBackground(float x, float y) const {
    // Only the grey background reads this high: pieces, their captions and the world outside
    // the window (-1) all read below.
    return form.Point(x, y) >= 1000000;
}

void Play::slide(int Index, Direction direction) {
    // The direction doesn't change within the event, so the piece keeps going the same way until
    // something blocks it; the window's edge always does in the end.
    while (nextCellFree(Index, direction)) {
        step(Index, direction);
        form.moved = -1;
    }
}

void Play::step(int Index, Direction direction) {
    Label& piece = form.Label1[Index];
    const float L = piece.Left(), T = piece.Top();
    switch (direction) {
    case Direction::Right:
        piece.Move(L + form.gridStep, T);
        break;
    case Direction::Left:
        piece.Move(L - form.gridStep, T);
        break;
    case Direction::Down:
        piece.Move(L, T + form.gridStep);
        break;
    case Direction::Up:
        piece.Move(L, T - form.gridStep);
        break;
    case Direction::None:
        break;
    }
}

void Play::finish() {
    Label& bigSquare = form.Label1[0];
    if (form.moved == -1) {
        // The counter is 16 bits wide; it stops at its top rather than wrap negative.
        if (form.moveCount < 32767) form.moveCount = static_cast<std::int16_t>(form.moveCount + 1);
        bigSquare.SetCaption(std::string(12, ' ') + std::to_string(form.moveCount));
    }
    bigSquare.SetBackColor(32896);
    if (bigSquare.Top() > 3000 && bigSquare.Left() < 200) bigSquare.SetBackColor(150);
}
