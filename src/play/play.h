// The rules of play: a press arms a piece, and a drag or an arrow key slides it cell by cell until
// the colour painted beyond its leading edge says that something blocks it.
#pragma once

#include "boardnumbers.h"

#include <optional>
#include <string>
#include <vector>

class Form1;

class Play {
  public:
    // Takes over the mouse and key events of the form's pieces.
    explicit Play(Form1& form);
    // The form may outlive the rules: a screen reader that asks then hears no description.
    ~Play();
    Play(const Play&) = delete;
    Play& operator=(const Play&) = delete;

    void Label1_MouseDown(short Index, short Button, short Shift, float X, float Y);
    void Label1_MouseMove(short Index, short Button, short Shift, float X, float Y);
    void Label1_KeyDown(short Index, short KeyCode, short Shift);
    // What a screen reader says of a piece after its name: the ways it can slide and where the
    // free cells are, read off the board by the same probes that a slide makes.
    std::string Label1_AccessibleDescription(short Index) const;

  private:
    std::optional<Direction> chosenDirection() const;
    bool nextCellFree(int Index, Direction direction) const;
    bool showsBackground(float x, float y) const;
    std::vector<Cell> freeCells() const;
    void step(int Index, Direction direction);
    void slide(int Index, Direction direction);
    // Counts and remembers a move that the piece made from where it stood, then shows the count.
    void finish(int Index, float fromLeft, float fromTop);

    Form1& form;
};
