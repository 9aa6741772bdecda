// The game's only window: its controls at their design places, its variables, the history of its
// boards and its handlers.
#include "form1.h"

#include "application.h"
#include "board.h"
#include "boardnumbers.h"
#include "form1icon.h"
#include "solver.h"
#include "translation.h"

#include <algorithm>
#include <cassert>
#include <optional>
#include <string>

namespace {

const Font buttonFont{"MS Sans Serif", 12, true};
const Font bigFont{"MS Sans Serif", 24, true};

// Shift as a key handler hears it: 1 shift, 2 control, 4 alt.
constexpr short ctrl = 2, ctrlShift = 3;

// The pieces' design places, each piece's size and home cell in twips, which are also where a new
// game puts them back.
constexpr std::array<LabelArray::Design, PieceCount> pieces = [] {
    std::array<LabelArray::Design, PieceCount> designs{};
    for (int i = 0; i < PieceCount; ++i)
        designs[i] = {float(cellLeft(HomeCells[i].column)), float(cellTop(HomeCells[i].row)),
                      float(pieceLength(PieceShapes[i].width)),
                      float(pieceLength(PieceShapes[i].height))};
    return designs;
}();

// Whether every piece stands exactly at the corner of a cell, as only the toolkit, never a player,
// can put one elsewhere.
bool onGrid(const LabelArray& Label1) {
    for (int i = 0; i < Label1.Count(); ++i) {
        const Label& piece = Label1[i];
        if (piece.Left() != float(cellLeft(gridIndex(piece.Left()))) ||
            piece.Top() != float(cellTop(gridIndex(piece.Top()))))
            return false;
    }
    return true;
}

} // namespace

Form1::Form1()
    : Form(4440, 5565, 3960, 3345, pieces),                        //
      Frame1(*this, 360, 360, 3735, 4815),                         //
      Command4(Frame1, 3000, 4080, 615, 615, "exit", buttonFont),  //
      Command3(Frame1, 1560, 3600, 1215, 735, "play", buttonFont), //
      Command2(Frame1, 240, 3600, 1095, 735, "reset", buttonFont), //
      Text1(Frame1, 240, 240, 3255, 3015, DefaultFont()),          //
      Command1(*this, 3720, 2520, 615, 615, "?", bigFont),         //
      Label1(Labels()),                                            //
      mnuGame(*this),                                              //
      // H asks for a hint, as in desktop games; Ctrl+Z takes a step back and Ctrl+Shift+Z or
      // Ctrl+Y makes it again, as in desktop programs; F1 asks for help.
      mnuHint(mnuGame, {'H', 0}),                      //
      mnuUndo(mnuGame, {'Z', ctrl}),                   //
      mnuRedo(mnuGame, {'Z', ctrlShift}, {'Y', ctrl}), //
      mnuHelp(mnuGame, {vbKeyF1, 0}),                  //
      mnuNewGame(mnuGame),                             //
      mnuExit(mnuGame) {
    SetIcon(form1Icon);
    Text1.SetText("Text1");
    Frame1.SetVisible(false);
    // An open help panel lies over everything, the "?" button included.
    Frame1.ZOrder();
    for (int i = 0; i < Label1.Count(); ++i)
        Label1[i].SetBackColor(PieceColour);
    Label1[0].SetFont(bigFont);
    Label1[0].SetCaption(countCaption(0));
    // The pieces are tab stops too, so that a player without a mouse can move them; "play" is
    // what Escape clicks.
    for (int i = 0; i < Label1.Count(); ++i)
        Label1[i].TabStop = true;
    Command3.SetCancel(true);
    SetAccessibleName("Quervalsk");

    Load = [this] { Form_Load(); };
    DblClick = [this] { Form_DblClick(); };
    KeyDown = [this](short k, short s) { Form_KeyDown(k, s); };
    Label1.AccessibleName = [this](short i) { return Label1_AccessibleName(i); };
    MouseDown = [this](short b, short s, float x, float y) { Form_MouseDown(b, s, x, y); };
    MouseMove = [this](short b, short s, float x, float y) { form_MouseMove(b, s, x, y); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    ContextMenu = [this] { Form_ContextMenu(); };
    mnuHint.Click = [this] { mnuHint_Click(); };
    mnuUndo.Click = [this] { mnuUndo_Click(); };
    mnuRedo.Click = [this] { mnuRedo_Click(); };
    mnuHelp.Click = [this] { mnuHelp_Click(); };
    mnuNewGame.Click = [this] { mnuNewGame_Click(); };
    mnuExit.Click = [this] { mnuExit_Click(); };
    // The history begins with the board of a new game.
    history.push_back({PlacesNow(), moveCount, false});
}

Form1::~Form1() {
    // The form lets its labels go after this window's own members have gone, and a screen
    // reader may ask their names as they go: the names are no longer this window's to give.
    Label1.AccessibleName = nullptr;
}

void Form1::Form_Load() {
    gridStep = CellPitch;

    // The rules, built line by line onto what the text box already holds.
    const std::string crlf = "\r\n";
    Text1.SetText(crlf + "Quervalsk");
    Text1.SetText(Text1.Text() + crlf + crlf + " Ziel des Spieles ist es,");
    Text1.SetText(Text1.Text() + crlf + "das große Quadrat aus der linken");
    Text1.SetText(Text1.Text() + crlf + "oberen Ecke in die linke untere");
    Text1.SetText(Text1.Text() + crlf + "Ecke zu verschieben.");
    Text1.SetText(Text1.Text() + crlf + "");
    Text1.SetText(Text1.Text() + crlf + "Es geht! Wirklich ! Nicht verzweifeln!");
    Text1.SetText(Text1.Text() + crlf + "");
    Text1.SetText(Text1.Text() + crlf + " 63 Züge ");
    Text1.SetText(Text1.Text() + crlf + crlf + "Hilfe durch Dbl_click ins Graue.");
}

void Form1::Form_DblClick() {
    Frame1.SetVisible(true);
}

void Form1::Form_KeyDown(short, short) {
    // What an arrow that slid nothing said lasts until the next key.
    refusedIndex = -1;
}

void Form1::Form_MouseDown(short, short, float X, float Y) {
    refusedIndex = -1;
    winPressX = X;
    winPressY = Y;
}

void Form1::form_MouseMove(short Button, short, float X, float Y) {
    if (Button != 1) return;
    winDX = X - winPressX;
    winDY = Y - winPressY;
    // The window moves under the pointer, so the grab point stays where it was pressed.
    Move(Left() + winDX, Top() + winDY);
}

void Form1::Command1_Click() {
    Frame1.SetVisible(true);
    Command1.SetVisible(false);
}

void Form1::Command2_Click() {
    // A new game is a step of the history too, so that Ctrl+Z brings the game before it back,
    // count and all; on a board that stands as new it changes nothing and leaves nothing to take
    // back.
    const bool asNew = PlacesNow() == Places(HomeCells) && moveCount == 0;
    history[historyPos].count = moveCount;
    for (int i = 0; i < Label1.Count(); ++i) {
        Label1[i].SetTop(pieces[i].top);
        Label1[i].SetLeft(pieces[i].left);
    }
    moveCount = 0;
    if (!asNew) Remember(true);
    ShowCount();
    Frame1.SetVisible(false);
    // A new game starts with the keys on the big square.
    Label1[0].SetFocus();
}

void Form1::Command3_Click() {
    Frame1.SetVisible(false);
}

void Form1::Command4_Click() {
    End();
}

void Form1::Form_ContextMenu() {
    // The captions are looked up as the menu opens, so that nothing is read at start-up.
    //: A command of the menu: H's hint, which names the next move of a shortest way to the goal.
    mnuHint.Caption = Translate("Form1", "Hint");
    //: A command of the menu: takes the last move or new game back.
    mnuUndo.Caption = Translate("Form1", "Undo");
    //: A command of the menu: makes again what Undo took back.
    mnuRedo.Caption = Translate("Form1", "Redo");
    //: A command of the menu: opens the help panel with the rules (in German).
    mnuHelp.Caption = Translate("Form1", "Help");
    //: A command of the menu: puts every piece back and the count to 0, as "reset" does.
    mnuNewGame.Caption = Translate("Form1", "New game");
    //: A command of the menu: ends the program, as "exit" does.
    mnuExit.Caption = Translate("Form1", "Exit");
    // A command that would do nothing now is greyed; the open help lies over the board, so
    // only its own commands work then.
    const bool board = !Frame1.Visible();
    mnuHint.Enabled = board && !atGoal(Label1[0].Left(), Label1[0].Top());
    mnuUndo.Enabled = board && historyPos > 0;
    mnuRedo.Enabled = board && historyPos + 1 < history.size();
    mnuHelp.Enabled = board;
    PopupMenu(mnuGame);
}

void Form1::mnuHint_Click() {
    if (!Frame1.Visible()) GiveHint();
}

void Form1::mnuUndo_Click() {
    if (!Frame1.Visible()) Undo();
}

void Form1::mnuRedo_Click() {
    if (!Frame1.Visible()) Redo();
}

void Form1::mnuHelp_Click() {
    // Help from the menu or F1 is the help that a double-click on the grey opens.
    Form_DblClick();
}

void Form1::mnuNewGame_Click() {
    Command2_Click();
}

void Form1::mnuExit_Click() {
    Command4_Click();
}

namespace {

// The way the hint says to slide: a whole sentence for each, as the ways a piece can slide are.
std::string hintWay(Direction direction) {
    switch (direction) {
    case Direction::Left:
        //: What H says first: press the Left key on the piece it names, which now has the focus.
        return Translate("Form1", "Slide left.");
    case Direction::Right:
        //: What H says first: press the Right key on the piece it names, which now has the
        //: focus.
        return Translate("Form1", "Slide right.");
    case Direction::Up:
        //: What H says first: press the Up key on the piece it names, which now has the focus.
        return Translate("Form1", "Slide up.");
    case Direction::Down:
        //: What H says first: press the Down key on the piece it names, which now has the focus.
        return Translate("Form1", "Slide down.");
    }
    return {};
}

// What the piece with the focus says when its arrow key slid nothing.
std::string refusal(Direction direction) {
    switch (direction) {
    case Direction::Left:
        //: Said of the piece with the focus when the Left key moved nothing: something blocks
        //: it that way.
        return Translate("Form1", "Cannot slide left.");
    case Direction::Right:
        //: Said of the piece with the focus when the Right key moved nothing: something blocks
        //: it that way.
        return Translate("Form1", "Cannot slide right.");
    case Direction::Up:
        //: Said of the piece with the focus when the Up key moved nothing: something blocks it
        //: that way.
        return Translate("Form1", "Cannot slide up.");
    case Direction::Down:
        //: Said of the piece with the focus when the Down key moved nothing: something blocks
        //: it that way.
        return Translate("Form1", "Cannot slide down.");
    }
    return {};
}

} // namespace

void Form1::GiveHint() {
    // A board that the model cannot hold, with a piece off the grid or over another, gets no hint.
    const Places board = PlacesNow();
    const std::optional<Board> now = onGrid(Label1) ? Board::at(board) : std::nullopt;
    if (!now) return;
    if (now->isSolved()) {
        //: What H says on a board whose big square stands in the goal: nothing is left to do.
        hint = {0, Translate("Form1", "Solved."), {}, board};
        ShowTip(Label1[0], hint.way);
        return Announce(Label1[0]);
    }
    // The goal can be reached from every board that the game can reach, and a search visits
    // some 1,300 boards at most: about a millisecond.
    const Solver solver(*now);
    if (!solver.solved()) return;
    const auto next = solver.solution().front();
    hint = {static_cast<short>(next.piece), hintWay(next.direction),
            //: What H says after the way to slide: how many moves a shortest way to the goal
            //: still takes from here (%n), this one included.
            Translate("Form1", "%n moves left at best.", nullptr, solver.minimumMoves()), board};
    // An arrow on the screen shows the way at a glance, whatever the language.
    constexpr const char* arrows[] = {"\u2190 ", "\u2192 ", "\u2191 ", "\u2193 "};
    ShowTip(Label1[hint.Index],
            arrows[static_cast<int>(next.direction)] + hint.way + "\n" + hint.movesLeft);
    Announce(Label1[hint.Index]);
}

void Form1::Refuse(short Index, Direction direction) {
    refusedIndex = Index;
    refused = direction;
    Announce(Label1[Index]);
}

Form1::Places Form1::PlacesNow() const {
    Places places;
    for (int i = 0; i < Label1.Count(); ++i)
        places[i] = {gridIndex(Label1[i].Left()), gridIndex(Label1[i].Top())};
    return places;
}

void Form1::Remember(bool newGame) {
    history.resize(historyPos + 1);
    history.push_back({PlacesNow(), moveCount, newGame});
    historyPos = history.size() - 1;
}

void Form1::Undo() {
    if (historyPos == 0) return;
    const bool newGame = history[historyPos].newGame;
    Standing& back = history[--historyPos];
    // A move taken back counts one fewer, even from the top where the count stopped; a new game
    // taken back brings back the count that it cleared.
    if (!newGame) back.count = static_cast<std::int16_t>(moveCount > 0 ? moveCount - 1 : 0);
    StandAs(back, newGame);
}

void Form1::Redo() {
    if (historyPos + 1 == history.size()) return;
    Standing& again = history[++historyPos];
    // A move made again counts one more from the count that shows, up to the top.
    if (!again.newGame) {
        CountMove();
        again.count = moveCount;
    }
    StandAs(again, again.newGame);
}

void Form1::StandAs(const Standing& standing, bool newGame) {
    const Places now = PlacesNow();
    // The keys go with the piece that moves, or to the big square as a new game puts them, so
    // that the arrows go on from there and a screen reader says where it stands now.
    const auto slid = std::mismatch(now.begin(), now.end(), standing.places.begin()).first;
    Label1[newGame || slid == now.end() ? 0 : int(slid - now.begin())].SetFocus();
    // A new game puts every piece in its place; a move, only the piece that slid.
    for (int i = 0; i < Label1.Count(); ++i)
        if (newGame || now[i] != standing.places[i])
            Label1[i].Move(cellLeft(standing.places[i].column), cellTop(standing.places[i].row));
    moveCount = standing.count;
    ShowCount();
}

void Form1::CountMove() {
    if (moveCount < 32767) moveCount = static_cast<std::int16_t>(moveCount + 1);
}

void Form1::ShowCount() {
    Label& bigSquare = Label1[0];
    bigSquare.SetCaption(countCaption(moveCount));
    bigSquare.SetBackColor(PieceColour);
    if (atGoal(bigSquare.Left(), bigSquare.Top())) bigSquare.SetBackColor(GoalColour);
}

std::string Form1::Label1_AccessibleName(short Index) const {
    const Label& piece = Label1[Index];
    const bool wide = piece.Width() > LongSide, tall = piece.Height() > LongSide;
    const int column = gridIndex(piece.Left()) + 1;
    const int row = gridIndex(piece.Top()) + 1;
    // Each name is one whole message, so that every language orders the kind, the place and the
    // count as it reads best. The big square alone carries the count of moves.
    if (Index == 0 && atGoal(piece.Left(), piece.Top()))
        //: The big square (two by two cells) at its goal: its column (%1), its row (%2) and
        //: the moves made (%n); the puzzle is solved.
        return Arg(Translate("Form1", "big square, column %1, row %2, %n moves, solved", nullptr,
                             moveCount),
                   {column, row});
    if (Index == 0)
        //: The big square (two by two cells): its column (%1), its row (%2) and the moves made
        //: so far (%n).
        return Arg(
            Translate("Form1", "big square, column %1, row %2, %n moves", nullptr, moveCount),
            {column, row});
    if (wide)
        //: A bar two cells wide and one tall, lying: its column (%1) and row (%2).
        return Arg(Translate("Form1", "flat bar, column %1, row %2"), {column, row});
    if (tall)
        //: A bar one cell wide and two tall, standing: its column (%1) and row (%2).
        return Arg(Translate("Form1", "upright bar, column %1, row %2"), {column, row});
    //: A square of one cell: its column (%1) and row (%2).
    return Arg(Translate("Form1", "small square, column %1, row %2"), {column, row});
}

namespace {

// The sentence for the ways a piece can slide: one whole message for each case, so that no
// language has to join a direction to its verb or two directions to each other.
std::string slideWays(unsigned ways) {
    constexpr unsigned left = 1u << static_cast<int>(Direction::Left);
    constexpr unsigned right = 1u << static_cast<int>(Direction::Right);
    constexpr unsigned up = 1u << static_cast<int>(Direction::Up);
    constexpr unsigned down = 1u << static_cast<int>(Direction::Down);
    switch (ways) {
    case 0:
        //: Said of the piece with the focus after its name: no arrow key moves it now.
        return Translate("Form1", "Cannot slide.");
    case left:
        //: Said of the piece with the focus after its name: only the Left key moves it now.
        return Translate("Form1", "Can slide left.");
    case right:
        //: Said of the piece with the focus after its name: only the Right key moves it now.
        return Translate("Form1", "Can slide right.");
    case up:
        //: Said of the piece with the focus after its name: only the Up key moves it now.
        return Translate("Form1", "Can slide up.");
    case down:
        //: Said of the piece with the focus after its name: only the Down key moves it now.
        return Translate("Form1", "Can slide down.");
    case up | left:
        //: Said of the piece with the focus after its name: the Up and the Left keys move it now.
        return Translate("Form1", "Can slide up and left.");
    case up | right:
        //: Said of the piece with the focus after its name: the Up and the Right keys move it now.
        return Translate("Form1", "Can slide up and right.");
    case down | left:
        //: Said of the piece with the focus after its name: the Down and the Left keys move it
        //: now.
        return Translate("Form1", "Can slide down and left.");
    case down | right:
        //: Said of the piece with the focus after its name: the Down and the Right keys move it
        //: now.
        return Translate("Form1", "Can slide down and right.");
    case up | down:
        //: Said of the piece with the focus after its name: the Up and the Down keys move it now.
        return Translate("Form1", "Can slide up and down.");
    case left | right:
        //: Said of the piece with the focus after its name: the Left and the Right keys move it
        //: now.
        return Translate("Form1", "Can slide left and right.");
    }
    // A piece moves only into free cells, and only two cells of the board are ever free.
    assert(!"a piece that can slide three or four ways");
    return {};
}

} // namespace

std::string Form1::SlideDescription(short Index, unsigned ways,
                                    const std::vector<Cell>& freeCells) const {
    std::string said = slideWays(ways);
    // Every board of the game has two free cells; one that shows another number says only the
    // ways.
    if (freeCells.size() == 2) {
        const Cell &first = freeCells[0], &second = freeCells[1];
        //: Said after the ways a piece can slide: the two cells that no piece covers, the first
        //: by its column (%1) and row (%2), the second by its column (%3) and row (%4), counted
        //: as in the pieces' names.
        said = JoinSentences(
            said, Arg(Translate("Form1", "Free cells: column %1, row %2 and column %3, row %4."),
                      {first.column + 1, first.row + 1, second.column + 1, second.row + 1}));
    }
    // The hint holds for as long as the board stands as it was given for, and what an arrow
    // that slid nothing said until the next key or press.
    if (hint.Index == Index && hint.board == PlacesNow()) {
        const std::string hinted =
            hint.movesLeft.empty() ? hint.way : JoinSentences(hint.way, hint.movesLeft);
        said = JoinSentences(hinted, said);
    }
    if (refusedIndex == Index) said = JoinSentences(refusal(refused), said);
    return said;
}

std::string Form1::JoinSentences(const std::string& first, const std::string& second) const {
    //: Two whole sentences said one after the other, the first (%1) then the second (%2), each
    //: with its own full stop. Join them as your language writes one sentence after another:
    //: most languages put a space between them; Chinese and Japanese put none after "。"
    //: ("%1%2").
    return Arg(Translate("Form1", "%1 %2"), {first, second});
}
