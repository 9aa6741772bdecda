// The game's only window: its controls at their design places, its variables and its handlers.
#pragma once

#include "boardnumbers.h"
#include "commandbutton.h"
#include "form.h"
#include "frame.h"
#include "labelarray.h"
#include "textbox.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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

    // The game's history, for Ctrl+Z and redo: every move and new game in the order made, and
    // how many of them stand now; those beyond that can be made again until a new step drops
    // them. It lasts as long as the window and is never written anywhere.
    struct PieceMove {
        short Index;
        float fromLeft, fromTop, toLeft, toTop;
    };
    struct HistoryStep {
        // One piece for a move; every piece for a new game, which also keeps the count it
        // cleared.
        std::vector<PieceMove> pieces;
        bool newGame = false;
        std::int16_t countBefore = 0;
    };
    std::vector<HistoryStep> history;
    std::size_t historyPos = 0;

    void Form_Load();
    void Form_DblClick();
    void Form_KeyDown(short KeyCode, short Shift);
    void Form_MouseDown(short Button, short Shift, float X, float Y);
    void form_MouseMove(short Button, short Shift, float X, float Y);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

    // A step made by a move or a new game, which drops any that could have been made again.
    void Remember(HistoryStep step);
    // Takes the last step that stands back, or makes the next one again.
    void Undo();
    void Redo();
    // One move more on the count, which stops at the top of its 16 bits rather than wrap.
    void CountMove();
    // The big square shows the count, and its colour says whether it stands in the goal.
    void ShowCount();

    // What a screen reader calls a piece: its kind and the cell of its top-left corner, and for
    // the big square the count and whether it stands in the goal.
    std::string Label1_AccessibleName(short Index) const;
    // What a screen reader says of a piece after its name: the ways it can slide now, as bits
    // 1 << Direction, then the free cells in reading order. The rules read both off the board.
    std::string SlideDescription(unsigned ways, const std::vector<Cell>& freeCells) const;
    // Two whole sentences as one text, joined as the player's language joins sentences.
    std::string JoinSentences(const std::string& first, const std::string& second) const;
};
