// Undo and redo from the keyboard: moves and new games taken back and made again, through the
// same Move and finish as a slide, and the keys that do nothing while the help shows, a button is
// held or there is nothing to take.
#include "board.h"
#include "boardnumbers.h"
#include "gamefixture.h"
#include "storedsolution.h"

#include <QTest>
#include <array>
#include <map>

namespace {

const std::map<QString, Direction> directions{{"left", Direction::Left},
                                              {"right", Direction::Right},
                                              {"up", Direction::Up},
                                              {"down", Direction::Down}};

Qt::Key arrow(Direction d) {
    const std::array<Qt::Key, 4> keys{Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
    return keys[static_cast<int>(d)];
}

// The stored solution, whole or but its last move, as the moves "piece direction" of a row.
QStringList solution(bool whole) {
    const std::vector<Move> moves = loadSolution(SOLUTION_FIXTURE_PATH);
    QStringList words;
    for (size_t n = 0; n + (whole ? 0 : 1) < moves.size(); ++n)
        words << QStringLiteral("drag %1 %2")
                     .arg(moves[n].piece)
                     .arg(QString::fromLatin1(directionName(moves[n].direction)));
    return words;
}

// Plays one step of a row: "2 right" is the Right key on piece 2, "drag 2 right" a drag of it;
// the rest name keys and presses.
void play(GameFixture& game, const QString& step) {
    Form1& f = game.form;
    const QStringList words = step.split(u' ');
    const auto piece = [&](int at) { return words[at].toInt(); };
    if (words[0] == u"drag") {
        const Step s = stepOf(directions.at(words[2]));
        game.drag(piece(1), 600.f * float(s.x), 600.f * float(s.y));
    } else if (words.size() == 2 && directions.count(words[1])) {
        QVERIFY(game.tabTo(piece(0)));
        game.key(arrow(directions.at(words[1])));
    } else if (step == u"undo") {
        game.key(Qt::Key_Z, Qt::ControlModifier);
    } else if (step == u"redo") {
        game.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    } else if (step == u"redo by Y") {
        game.key(Qt::Key_Y, Qt::ControlModifier);
    } else if (step == u"Z") {
        game.key(Qt::Key_Z);
    } else if (step == u"Ctrl+Alt+Z") {
        game.key(Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
    } else if (step == u"help") {
        game.key(Qt::Key_F1);
    } else if (step == u"close help") {
        game.key(Qt::Key_Escape);
    } else if (step == u"reset") {
        game.key(Qt::Key_F1);
        game.click(f.Command2);
    } else if (words[0] == u"focus") {
        QVERIFY(game.tabTo(piece(2)));
    } else if (step == u"hold") {
        // The left button on the grey margin, where a press moves no focus.
        game.press(60, 60);
    } else if (step == u"let go") {
        game.release(60, 60);
    } else {
        QFAIL(qPrintable(u"no such step: "_qs + step));
    }
}

// The board that the moves of a row make from the start, by the solver's own rules; every one
// of them must slide, or the row would expect a board that no move of it changed.
void boardAfter(const QStringList& moves, Board& board) {
    board = Board::home();
    for (const QString& move : moves) {
        const QStringList words = move.split(u' ');
        QVERIFY2(board.move(words[words.size() - 2].toInt(), directions.at(words.back())) > 0,
                 qPrintable(u"a standing move that slides nowhere: "_qs + move));
    }
}

} // namespace

class TestUndo : public QObject {
    Q_OBJECT

  private slots:
    void steps_data();
    void steps();
    void countAtItsTop();
};

void TestUndo::steps_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("standing"); // the moves that the board stands after
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("colour"); // of the big square
    QTest::addColumn<int>("focus");  // the piece with the focus, or -1 for none
    QTest::addColumn<bool>("questionMarkShows");

    const QStringList solved = solution(true), lastBut = solution(false);
    const QStringList none;
    const int olive = PieceColour, red = GoalColour;

    QTest::newRow("Ctrl+Z takes a key's slide back: the piece home, the count down")
        << QStringList{"2 right", "undo"} << none << 0 << olive << 2 << false;
    QTest::newRow("and a drag's alike")
        << QStringList{"drag 2 right", "undo"} << none << 0 << olive << 2 << false;
    QTest::newRow("only the last move goes, and the focus with it")
        << QStringList{"3 down", "4 down", "focus on 0", "undo"} << QStringList{"3 down"} << 1
        << olive << 4 << false;
    QTest::newRow("one move after another")
        << QStringList{"3 down", "drag 4 down", "undo", "undo"} << none << 0 << olive << 3 << false;
    QTest::newRow("Ctrl+Shift+Z makes it again")
        << QStringList{"3 down", "4 down", "undo", "undo", "redo"} << QStringList{"3 down"} << 1
        << olive << 3 << false;
    QTest::newRow("so does Ctrl+Y")
        << QStringList{"3 down", "4 down", "undo", "undo", "redo by Y", "redo by Y"}
        << QStringList{"3 down", "4 down"} << 2 << olive << 4 << false;
    QTest::newRow("a new move drops what could have been made again")
        << QStringList{"2 right", "undo", "5 up", "redo", "redo by Y"} << QStringList{"5 up"} << 1
        << olive << 5 << false;
    QTest::newRow("and they stay dropped once the new move is taken back")
        << QStringList{"2 right", "undo", "5 up", "undo", "undo", "redo", "redo"}
        << QStringList{"5 up"} << 1 << olive << 5 << false;
    QTest::newRow("a blocked slide is no move to take back")
        << QStringList{"3 down", "2 left", "undo"} << none << 0 << olive << 3 << false;
    QTest::newRow("nothing to undo at the start")
        << QStringList{"undo"} << none << 0 << olive << 0 << true;
    QTest::newRow("nothing to make again after the last move")
        << QStringList{"2 right", "redo", "redo by Y"} << QStringList{"2 right"} << 1 << olive << 2
        << false;
    QTest::newRow("Z alone or with Ctrl+Alt takes nothing back")
        << QStringList{"2 right", "Z", "Ctrl+Alt+Z"} << QStringList{"2 right"} << 1 << olive << 2
        << false;
    QTest::newRow("nothing while the help shows")
        << QStringList{"2 right", "help", "undo", "close help"} << QStringList{"2 right"} << 1
        << olive << 2 << false;
    QTest::newRow("and once it is closed, the move goes")
        << QStringList{"2 right", "help", "close help", "undo"} << none << 0 << olive << 2 << false;
    QTest::newRow("nothing while a mouse button is held")
        << QStringList{"2 right", "hold", "undo", "let go"} << QStringList{"2 right"} << 1 << olive
        << 2 << false;
    QTest::newRow("Ctrl+Z after a reset brings every piece and the count back")
        << QStringList{"2 right", "1 right", "7 up", "reset", "undo"}
        << QStringList{"2 right", "1 right", "7 up"} << 3 << olive << 0 << false;
    QTest::newRow("and then the moves before it")
        << QStringList{"3 down", "4 down", "reset", "undo", "undo"} << QStringList{"3 down"} << 1
        << olive << 4 << false;
    QTest::newRow("a reset made again starts the new game again")
        << QStringList{"2 right", "reset", "undo", "redo"} << none << 0 << olive << 0 << false;
    QTest::newRow("a reset drops what could have been made again")
        << QStringList{"3 down", "4 down", "undo", "reset", "redo"} << none << 0 << olive << 0
        << false;
    QTest::newRow("a reset of a new game is nothing to take back, \"?\" stays")
        << QStringList{"reset", "undo"} << none << 0 << olive << 0 << true;
    QTest::newRow("a reset that changes nothing leaves what could be made again")
        << QStringList{"3 down", "undo", "reset", "redo"} << QStringList{"3 down"} << 1 << olive
        << 3 << false;
    QTest::newRow("undo of the move into the goal: olive again")
        << (solved + QStringList{"undo"}) << lastBut << 62 << olive << 0 << false;
    QTest::newRow("made again: dark red again")
        << (solved + QStringList{"undo", "redo"}) << solved << 63 << red << 0 << false;
    QTest::newRow("undo of a move out of the goal: dark red again")
        << (solved + QStringList{"0 up", "undo"}) << solved << 63 << red << 0 << false;
    QTest::newRow("a reset taken back after the goal: the colour with the board")
        << (solved + QStringList{"reset", "undo"}) << solved << 63 << red << 0 << false;
}

void TestUndo::steps() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, standing);
    QFETCH(int, count);
    QFETCH(int, colour);
    QFETCH(int, focus);
    QFETCH(bool, questionMarkShows);
    GameFixture game;
    Form1& f = game.form;
    for (const QString& step : steps) {
        play(game, step);
        if (QTest::currentTestFailed()) return;
    }
    Board board = Board::home();
    boardAfter(standing, board);
    if (QTest::currentTestFailed()) return;
    std::array<bool, Columns * Rows> covered{};
    for (int i = 0; i < 9; ++i) {
        const QPointF place(cellLeft(board.column(i)), cellTop(board.row(i)));
        QCOMPARE(game.placeOf(i), place);
        for (int c = 0; c < Columns; ++c)
            for (int r = 0; r < Rows; ++r)
                if (f.Label1[i].contains(float(cellLeft(c)), float(cellTop(r))))
                    covered[r * Columns + c] = true;
    }
    // The board as Point reads it off the paint: each cell a piece left is free again.
    for (int c = 0; c < Columns; ++c)
        for (int r = 0; r < Rows; ++r) {
            const bool free = f.Point(float(cellLeft(c) + ProbeNear),
                                      float(cellTop(r) + ProbeNear)) >= BlockedBelow;
            QVERIFY2(free != covered[r * Columns + c],
                     qPrintable(QStringLiteral("column %1, row %2").arg(c).arg(r)));
        }
    QCOMPARE(f.moveCount, std::int16_t(count));
    QCOMPARE(f.Label1[0].Caption(), countCaption(count));
    QCOMPARE(f.Label1[0].BackColor(), colour);
    QCOMPARE(f.Point(f.Label1[0].Left() + 80, f.Label1[0].Top() + 140), colour);
    QCOMPARE(game.focusedPiece(), focus);
    QCOMPARE(f.Command1.widget()->isVisible(), questionMarkShows);
    QVERIFY(!f.Frame1.widget()->isVisible());
}

void TestUndo::countAtItsTop() {
    // The count stops at the top of its 16 bits; a move taken back counts one fewer even there,
    // and one made again never goes past the top.
    GameFixture game;
    Form1& f = game.form;
    f.moveCount = 32766;
    for (const char* step : {"2 right", "2 left", "undo"})
        play(game, QString::fromLatin1(step));
    QCOMPARE(f.moveCount, std::int16_t(32766));
    QCOMPARE(f.Label1[0].Caption(), countCaption(32766));
    QCOMPARE(game.placeOf(2), QPointF(cellLeft(3), cellTop(2)));
    play(game, "redo");
    QCOMPARE(f.moveCount, std::int16_t(32767));
    play(game, "undo");
    play(game, "undo");
    play(game, "redo");
    play(game, "redo");
    QCOMPARE(f.moveCount, std::int16_t(32767));
    QCOMPARE(f.Label1[0].Caption(), countCaption(32767));
    QCOMPARE(game.placeOf(2), QPointF(cellLeft(1), cellTop(2)));
}

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
