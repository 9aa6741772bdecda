// The game's only window: its controls at their design places, its variables and its handlers.
#pragma once

#include "commandbutton.h"
#include "form.h"
#include "frame.h"
#include "labelarray.h"
#include "textbox.h"

#include <cstdint>
#include <string>

class Form1 : public Form {
  public:
    Form1();

    // The controls, in the order the designer lists them; Frame1 holds the next four.
    Frame Frame1;
    CommandButton Command4;
    CommandButton Command3;
    CommandButton Command2;
    TextBox Text1;
    CommandButton Command1;
    LabelArray Label1;

    // The form's variables, shared by its handlers for as long as the window lives.
    std::int32_t gridStep = 0;
    std::int16_t moveCount = 0;
    std::int16_t moved = 0; // 0 or -1
    bool armed = false;
    float pressX = 0, pressY = 0;
    float dragX = 0, dragY = 0;
    float winPressX = 0, winPressY = 0;
    float winDX = 0, winDY = 0;

    void Form_Load();
    void Form_DblClick();
    void Form_KeyDown(short KeyCode, short Shift);
    void Form_MouseDown(short Button, short Shift, float X, float Y);
    void form_MouseMove(short Button, short Shift, float X, float Y);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

    // What a screen reader calls a piece: its kind and the cell of its top-left corner, and for
    // the big square the count and whether it stands in the goal.
    std::string Label1_AccessibleName(short Index) const;
};
