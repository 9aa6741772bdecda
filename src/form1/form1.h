// The game's only window: its controls at their design places, its variables, the history of its
// boards and its handlers.
#pragma once

#include "boardnumbers.h"
#include "commandbutton.h"
#include "form.h"
#include "frame.h"
#include "labelarray.h"
#include "menu.h"
#include "menuitem.h"
#include "textbox.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class Form1 : public Form {
  public:
    Form1();
    ~Form1() override;

    // The controls, in the order the designer lists them; Frame1 holds the next four.
    Frame Frame1;
    CommandButton Command4;
    CommandButton Command3;
    CommandButton Command2;
    TextBox Text1;
    CommandButton Command1;
    LabelArray& Label1;
    // The commands, each with its key, in the menu that a right click or the context menu key
    // opens: a window without a title bar has no menu bar to show them.
    Menu mnuGame;
    MenuItem mnuHint;
    MenuItem mnuUndo;
    MenuItem mnuRedo;
    MenuItem mnuHelp;
    MenuItem mnuNewGame;
    MenuItem mnuExit;

    // The form's variables, shared by its handlers for as long as the window lives; the rules of
    // play keep the drag's own.
    std::int32_t gridStep = 0;
    std::int16_t moveCount = 0;
    float winPressX = 0, winPressY = 0;
    float winDX = 0, winDY = 0;

    // Where every piece stands: the cell of its top-left corner, in the order of Label1.
    using Places = std::array<Cell, PieceCount>;
    // The hint that H gave last: the piece it names, its two sentences (the way to slide, and
    // how many moves are left at best), and the places it was given for. The piece says it
    // after its name for as long as the board stands so.
    struct Hint {
        short Index = -1;
        std::string way, movesLeft;
        Places board{};
    };
    Hint hint;
    // The piece whose arrow key slid nothing, and that way, until the next key or mouse press.
    short refusedIndex = -1;
    Direction refused = Direction::Left;

    void Form_Load();
    void Form_DblClick();
    void Form_KeyDown(short KeyCode, short Shift);
    void Form_MouseDown(short Button, short Shift, float X, float Y);
    void form_MouseMove(short Button, short Shift, float X, float Y);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Form_ContextMenu();
    void mnuHint_Click();
    void mnuUndo_Click();
    void mnuRedo_Click();
    void mnuHelp_Click();
    void mnuNewGame_Click();
    void mnuExit_Click();

    // H: names the piece to move next on a shortest way to the goal, and the way to slide it,
    // with how many moves are left at best; the piece takes the focus. No piece moves.
    void GiveHint();
    // An arrow key that slid nothing is said, so that a blocked piece is not taken for a missed
    // key.
    void Refuse(short Index, Direction direction);
    // Where the pieces stand, each at the cell nearest its corner.
    Places PlacesNow() const;

    // The board as it stands now, after a move or a new game, is a step of the history; it drops
    // any that could have been made again.
    void Remember(bool newGame);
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
    // Before those, the piece says the hint that names it, or that its arrow slid nothing.
    std::string SlideDescription(short Index, unsigned ways,
                                 const std::vector<Cell>& freeCells) const;
    // Two whole sentences as one text, joined as the player's language joins sentences.
    std::string JoinSentences(const std::string& first, const std::string& second) const;

  private:
    // The game's history, for Ctrl+Z and redo: every board that the game has stood as, each with
    // the count it showed and whether a new game made it, and which of them stands now; those
    // after it can be made again until a new step drops them. It lasts as long as the window and
    // is never written anywhere.
    struct Standing {
        Places places;
        std::int16_t count = 0;
        bool newGame = false;
    };
    std::vector<Standing> history;
    std::size_t historyPos = 0;

    // Puts the pieces where a board of the history has them, and shows its count.
    void StandAs(const Standing& standing, bool newGame);
};
