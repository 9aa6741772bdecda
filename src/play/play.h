// The rules of play and the drag's own variables: a press arms a piece, and a drag or an arrow key
// slides it cell by cell until the colour painted beyond its leading edge says that something
// blocks it.
#pragma once

#include "boardnumbers.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Form1;

class Play {
  public:
    // Takes over the mouse and key events of the form's pieces.
    explicit Play(Form1& form);
    // The form may outlive the rules: its pieces then hear nothing of the mouse and the keys,
    // and a screen reader that asks hears no description.
    ~Play();
    Play(const Play&) = delete;
    Play& operator=(const Play&) = delete;

    void Label1_MouseDown(short Index, short Button, short Shift, float X, float Y);
    void Label1_MouseMove(short Index, short Button, short Shift, float X, float Y);
    void Label1_KeyDown(short Index, short KeyCode, short Shift);
    // What a screen reader says of a piece after its name: the ways it can slide and where the
    // free cells are, read off the board by the same probes that a slide makes.
    std::string Label1_AccessibleDescription(short Index) const;

    // The drag's own variables, which only these rules read, kept from one event to the next.
    std::int16_t moved = 0;       // 0 or -1: a step was made during the current event
    bool armed = false;           // the pressed piece may still move during this press
    float pressX = 0, pressY = 0; // the press point, in the piece's own coordinates
    float dragX = 0, dragY = 0;   // the press point minus the pointer's place

  private:
    std::optional<Direction> chosenDirection() const;
    bool nextCellFree(int Index, Direction direction) const;
    bool showsBackground(float x, float y) const;
    std::vector<Cell> freeCells() const;
    void step(int Index, Direction direction);
    void slide(int Index, Direction direction);
    // Counts and remembers a move where a piece slid, then shows the count.
    void finish();

    Form1& form;
};
