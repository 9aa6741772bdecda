// The rules of play: a press arms a piece, and a drag or an arrow key slides it cell by cell until
// the colour painted beyond its leading edge says that something blocks it.
#pragma once

#include "boardnumbers.h"

#include <optional>

class Form1;

class Play {
  public:
    // Takes over the mouse and key events of the form's pieces.
    explicit Play(Form1& form);

    void Label1_MouseDown(short Index, short Button, short Shift, float X, float Y);
    void Label1_MouseMove(short Index, short Button, short Shift, float X, float Y);
    void Label1_KeyDown(short Index, short KeyCode, short Shift);

  private:
    std::optional<Direction> chosenDirection() const;
    bool nextCellFree(int Index, Direction direction) const;
    bool showsBackground(float x, float y) const;
    void step(int Index, Direction direction);
    void slide(int Index, Direction direction);
    // Counts and remembers a move that the piece made from where it stood, then shows the count.
    void finish(int Index, float fromLeft, float fromTop);

    Form1& form;
};
