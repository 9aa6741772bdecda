// The game by keyboard: the Tab ring, what each key does, the focus around the help panel, the
// focus cue, and the whole solution played with arrow keys.
#include "application.h"
#include "board.h"
#include "boardnumbers.h"
#include "gamefixture.h"
#include "storedsolution.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <vector>

namespace {

// "?" in a Tab sequence, where the pieces are 0 to 8.
constexpr int questionMark = 9;

// What has the focus: a piece, "?", or -1 for anything else.
int focused(const GameFixture& game) {
    if (QApplication::focusWidget() == game.form.Command1.widget()) return questionMark;
    return game.focusedPiece();
}

QWidget* focusWidget() {
    return QApplication::focusWidget();
}

// The presses of one key that reach each object, as Qt delivers them, filters and all.
class KeyPresses : public QObject {
  public:
    explicit KeyPresses(int key) : key_(key) { qApp->installEventFilter(this); }
    ~KeyPresses() override { qApp->removeEventFilter(this); }
    qsizetype to(const QObject* receiver) const { return heard_.count(receiver); }
    qsizetype all() const { return heard_.size(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == key_)
            heard_ << watched;
        return false;
    }

  private:
    int key_;
    QList<const QObject*> heard_;
};

// What the player sees of the client area, cue included.
QImage screen(Form1& f) {
    return f.host()->grab().toImage();
}

} // namespace

class TestKeys : public QObject {
    Q_OBJECT

  private slots:
    void focusStartsOnTheBigSquare();
    void tabRing_data();
    void tabRing();
    void keys_data();
    void keys();
    void panelTakesAndGivesBackTheFocus_data();
    void panelTakesAndGivesBackTheFocus();
    void panelRing();
    void keyThatMovesTheFocusIsHandledOnce_data();
    void keyThatMovesTheFocusIsHandledOnce();
    void arrowsOnAButton_data();
    void arrowsOnAButton();
    void keyDuringAMousePressChangesNothing_data();
    void keyDuringAMousePressChangesNothing();
    void pressOnAPieceFocusesIt();
    void cueShowsOnlyAfterAKey();
    void cueNeverChangesPoint();
    void wholeSolutionByKeys();
    // Last: once the game has ended, no handler runs again in this process.
    void enterOnExitEndsTheGame();
};

void TestKeys::focusStartsOnTheBigSquare() {
    GameFixture game;
    QCOMPARE(game.focusedPiece(), 0);
}

void TestKeys::tabRing_data() {
    QTest::addColumn<QList<int>>("slides"); // piece, then 0 left, 1 right, 2 up, 3 down
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QList<int>>("expected");

    QTest::newRow("home: the pieces in reading order, then \"?\", and round")
        << QList<int>{} << true << QList<int>{4, 3, 1, 2, 7, 8, 5, 6, questionMark, 0, 4};
    QTest::newRow("Shift+Tab goes the other way")
        << QList<int>{} << false << QList<int>{questionMark, 6, 5, 8, 7, 2, 1, 3, 4, 0};
    // Piece 5 up into row 3 ("?" hides with the first key on a piece).
    QTest::newRow("the order follows where the pieces stand now")
        << QList<int>{5, 2} << true << QList<int>{4, 3, 1, 2, 5, 7, 8, 6, 0};
    QTest::newRow("piece 3 slid down comes after pieces 1 and 2")
        << QList<int>{3, 3} << true << QList<int>{4, 1, 2, 3, 7, 8, 5, 6, 0};
}

void TestKeys::tabRing() {
    QFETCH(QList<int>, slides);
    QFETCH(bool, forward);
    QFETCH(QList<int>, expected);
    GameFixture game;
    const Qt::Key arrows[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
    for (qsizetype i = 0; i + 1 < slides.size(); i += 2) {
        QVERIFY(game.tabTo(slides[i]));
        game.key(arrows[slides[i + 1]]);
    }
    if (!slides.isEmpty()) game.form.Label1[0].SetFocus();
    for (int want : expected) {
        game.key(forward ? Qt::Key_Tab : Qt::Key_Backtab,
                 forward ? Qt::NoModifier : Qt::ShiftModifier);
        QCOMPARE(focused(game), want);
    }
}

void TestKeys::keys_data() {
    QTest::addColumn<int>("piece"); // the piece Tab goes to first, or questionMark
    QTest::addColumn<int>("key");
    QTest::addColumn<QPointF>("place"); // where that piece stands afterwards
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("questionMarkShows");
    QTest::addColumn<bool>("panelShows");

    const QPointF piece2(1200, 2280);
    QTest::newRow("Right slides piece 2 two cells to the wall")
        << 2 << int(Qt::Key_Right) << QPointF(3360, 2280) << 1 << false << false;
    QTest::newRow("Down slides piece 3 one cell onto piece 5")
        << 3 << int(Qt::Key_Down) << QPointF(2280, 2280) << 1 << false << false;
    QTest::newRow("Up slides piece 5 one cell")
        << 5 << int(Qt::Key_Up) << QPointF(2280, 2280) << 1 << false << false;
    QTest::newRow("Left on piece 2 is blocked: nothing counts, \"?\" goes")
        << 2 << int(Qt::Key_Left) << piece2 << 0 << false << false;
    QTest::newRow("Up on the big square is blocked by the wall")
        << 0 << int(Qt::Key_Up) << QPointF(120, 120) << 0 << false << false;
    QTest::newRow("Space on a piece does nothing")
        << 2 << int(Qt::Key_Space) << piece2 << 0 << true << false;
    QTest::newRow("Enter on a piece does nothing")
        << 2 << int(Qt::Key_Return) << piece2 << 0 << true << false;
    QTest::newRow("a letter on a piece does nothing")
        << 2 << int(Qt::Key_A) << piece2 << 0 << true << false;
    QTest::newRow("F1 opens the help as a double-click does, \"?\" stays")
        << 2 << int(Qt::Key_F1) << piece2 << 0 << true << true;
    QTest::newRow("Escape with the help closed does nothing")
        << 2 << int(Qt::Key_Escape) << piece2 << 0 << true << false;
    QTest::newRow("Space on \"?\" opens the help and hides \"?\"")
        << questionMark << int(Qt::Key_Space) << piece2 << 0 << false << true;
    QTest::newRow("Enter on \"?\" does the same")
        << questionMark << int(Qt::Key_Return) << piece2 << 0 << false << true;
    QTest::newRow("an arrow on \"?\" moves no piece")
        << questionMark << int(Qt::Key_Left) << piece2 << 0 << true << false;
}

void TestKeys::keys() {
    QFETCH(int, piece);
    QFETCH(int, key);
    QFETCH(QPointF, place);
    QFETCH(int, count);
    QFETCH(bool, questionMarkShows);
    QFETCH(bool, panelShows);
    GameFixture game;
    Form1& f = game.form;
    if (piece == questionMark) {
        game.key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focused(game), questionMark);
    } else {
        QVERIFY(game.tabTo(piece));
    }
    game.key(Qt::Key(key));
    QCOMPARE(game.placeOf(piece == questionMark ? 2 : piece), place);
    QCOMPARE(f.moveCount, count);
    QCOMPARE(f.Label1[0].Caption(), countCaption(count));
    QCOMPARE(f.Command1.widget()->isVisible(), questionMarkShows);
    QCOMPARE(f.Frame1.widget()->isVisible(), panelShows);
    // The help takes the focus onto the rules; any other key leaves it on the piece.
    if (panelShows)
        QCOMPARE(focusWidget(), f.Text1.widget());
    else if (piece != questionMark)
        QCOMPARE(game.focusedPiece(), piece);
}

void TestKeys::panelTakesAndGivesBackTheFocus_data() {
    QTest::addColumn<bool>("fromQuestionMark");
    QTest::addColumn<int>("closeKey"); // Escape, or Space on the button Tab reaches after n Tabs
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("expected");

    QTest::newRow("F1 on piece 3, Escape: back to piece 3")
        << false << int(Qt::Key_Escape) << 0 << 3;
    QTest::newRow("F1 on piece 3, \"play\": back to piece 3")
        << false << int(Qt::Key_Space) << 2 << 3;
    QTest::newRow("F1 on piece 3, \"reset\": to the big square")
        << false << int(Qt::Key_Space) << 1 << 0;
    QTest::newRow("\"?\", Escape: \"?\" is gone, to the big square")
        << true << int(Qt::Key_Escape) << 0 << 0;
}

void TestKeys::panelTakesAndGivesBackTheFocus() {
    QFETCH(bool, fromQuestionMark);
    QFETCH(int, closeKey);
    QFETCH(int, tabs);
    QFETCH(int, expected);
    GameFixture game;
    Form1& f = game.form;
    if (fromQuestionMark) {
        game.key(Qt::Key_Backtab, Qt::ShiftModifier);
        game.key(Qt::Key_Space);
    } else {
        QVERIFY(game.tabTo(3));
        game.key(Qt::Key_F1);
    }
    QVERIFY(f.Frame1.widget()->isVisible());
    // The rules are what the focus reaches first, with the caret of a player who uses the keys.
    QCOMPARE(focusWidget(), f.Text1.widget());
    QCOMPARE(static_cast<QTextEdit*>(f.Text1.widget())->cursorWidth(), 1);
    for (int n = 0; n < tabs; ++n)
        game.key(Qt::Key_Tab);
    game.key(Qt::Key(closeKey));
    QVERIFY(!f.Frame1.widget()->isVisible());
    QCOMPARE(game.focusedPiece(), expected);
}

void TestKeys::panelRing() {
    GameFixture game;
    Form1& f = game.form;
    game.key(Qt::Key_F1);
    const QList<QWidget*> forward{f.Command2.widget(), f.Command3.widget(), f.Command4.widget(),
                                  f.Text1.widget(), f.Command2.widget()};
    for (QWidget* want : forward) {
        game.key(Qt::Key_Tab);
        QCOMPARE(focusWidget(), want);
    }
    game.key(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusWidget(), f.Text1.widget());
    // The caret moves through the rules line by line.
    auto* edit = static_cast<QTextEdit*>(f.Text1.widget());
    for (int line = 1; line <= 3; ++line) {
        game.key(Qt::Key_Down);
        QCOMPARE(edit->textCursor().blockNumber(), line);
    }
    QCOMPARE(edit->textCursor().block().text(), QStringLiteral(" Ziel des Spieles ist es,"));
    QCOMPARE(f.moveCount, 0);
}

void TestKeys::keyThatMovesTheFocusIsHandledOnce_data() {
    QTest::addColumn<bool>("panelOpen"); // the help opened with F1 from piece 2 first
    QTest::addColumn<int>("tabs"); // then Tab pressed so often, or Shift+Tab from the start to "?"

    QTest::addColumn<int>("key");

    QTest::newRow("F1 on a piece opens the help") << false << 0 << int(Qt::Key_F1);
    QTest::newRow("Enter on \"?\" opens the help") << false << -1 << int(Qt::Key_Return);
    QTest::newRow("Space on \"?\" opens the help") << false << -1 << int(Qt::Key_Space);
    QTest::newRow("Escape in the help closes it") << true << 0 << int(Qt::Key_Escape);
    QTest::newRow("Enter on \"reset\" closes the help") << true << 1 << int(Qt::Key_Return);
    QTest::newRow("Space on \"play\" closes the help") << true << 2 << int(Qt::Key_Space);
}

void TestKeys::keyThatMovesTheFocusIsHandledOnce() {
    // A key whose handling moves the focus is over there: the control that has the focus
    // afterwards never hears it pressed as well.
    QFETCH(bool, panelOpen);
    QFETCH(int, tabs);
    QFETCH(int, key);
    GameFixture game;
    Form1& f = game.form;
    if (tabs < 0)
        game.key(Qt::Key_Backtab, Qt::ShiftModifier);
    else
        QVERIFY(game.tabTo(2));
    if (panelOpen) game.key(Qt::Key_F1);
    for (int n = 0; n < tabs; ++n)
        game.key(Qt::Key_Tab);
    QWidget* before = focusWidget();
    const KeyPresses presses(key);
    game.key(Qt::Key(key));
    QVERIFY(focusWidget() != before);
    QCOMPARE(f.Frame1.widget()->isVisible(), !panelOpen);
    // The press is heard on its way, so that hearing none where the focus went means something.
    QVERIFY(presses.all() > 0);
    QCOMPARE(presses.to(focusWidget()), 0);
}

void TestKeys::arrowsOnAButton_data() {
    QTest::addColumn<bool>("inPanel");
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to"); // a button's caption, "rules", or a piece's number

    // The board's ring: the pieces from the top left, then "?"; the panel's: the rules,
    // "reset", "play", "exit". On a button, Left and Up step back round the ring as Shift+Tab
    // does, Right and Down on as Tab does.
    QTest::newRow("Left on \"?\": the last piece") << false << "?" << int(Qt::Key_Left) << "6";
    QTest::newRow("Right on \"?\": the big square") << false << "?" << int(Qt::Key_Right) << "0";
    QTest::newRow("Up on \"?\": the last piece") << false << "?" << int(Qt::Key_Up) << "6";
    QTest::newRow("Down on \"?\": the big square") << false << "?" << int(Qt::Key_Down) << "0";
    QTest::newRow("Left on \"reset\": the rules")
        << true << "reset" << int(Qt::Key_Left) << "rules";
    QTest::newRow("Right on \"reset\": \"play\"")
        << true << "reset" << int(Qt::Key_Right) << "play";
    QTest::newRow("Up on \"play\": \"reset\"") << true << "play" << int(Qt::Key_Up) << "reset";
    QTest::newRow("Down on \"play\": \"exit\"") << true << "play" << int(Qt::Key_Down) << "exit";
    QTest::newRow("Right on \"exit\": round to the rules")
        << true << "exit" << int(Qt::Key_Right) << "rules";
}

void TestKeys::arrowsOnAButton() {
    QFETCH(bool, inPanel);
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    GameFixture game;
    Form1& f = game.form;
    const auto control = [&](const QString& name) -> QWidget* {
        if (name == u"?") return f.Command1.widget();
        if (name == u"reset") return f.Command2.widget();
        if (name == u"play") return f.Command3.widget();
        if (name == u"exit") return f.Command4.widget();
        if (name == u"rules") return f.Text1.widget();
        return nullptr;
    };
    if (inPanel) game.key(Qt::Key_F1);
    for (int n = 0; n < 12 && focusWidget() != control(from); ++n)
        game.key(Qt::Key_Tab);
    QCOMPARE(focusWidget(), control(from));
    game.key(Qt::Key(key));
    if (QWidget* w = control(to))
        QCOMPARE(focusWidget(), w);
    else
        QCOMPARE(game.focusedPiece(), to.toInt());
    // A button moves no piece, and an arrow in the panel leaves it open.
    QCOMPARE(f.moveCount, 0);
    QCOMPARE(f.Frame1.widget()->isVisible(), inPanel);
}

void TestKeys::keyDuringAMousePressChangesNothing_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("an arrow") << int(Qt::Key_Down);
    QTest::newRow("Tab") << int(Qt::Key_Tab);
    QTest::newRow("F1") << int(Qt::Key_F1);
}

void TestKeys::keyDuringAMousePressChangesNothing() {
    QFETCH(int, key);
    GameFixture game;
    Form1& f = game.form;
    QVERIFY(game.tabTo(3));
    // The left button held on the grey margin, where a press moves no focus.
    game.press(60, 60);
    game.key(Qt::Key(key));
    QCOMPARE(game.placeOf(3), QPointF(2280, 1200));
    QCOMPARE(game.focusedPiece(), 3);
    QVERIFY(!f.Frame1.widget()->isVisible());
    QCOMPARE(f.moveCount, 0);
    game.release(60, 60);
    // Once the button is up, keys count again.
    game.key(Qt::Key_Down);
    QCOMPARE(game.placeOf(3), QPointF(2280, 2280));
    game.key(Qt::Key_Tab);
    QCOMPARE(game.focusedPiece(), 7);
}

void TestKeys::pressOnAPieceFocusesIt() {
    GameFixture game;
    Form1& f = game.form;
    const QPointF c = game.centreOf(2);
    game.press(float(c.x()), float(c.y()));
    game.release(float(c.x()), float(c.y()));
    QCOMPARE(game.focusedPiece(), 2);
    game.key(Qt::Key_Right);
    QCOMPARE(game.placeOf(2), QPointF(3360, 2280));
    // A press that the open panel covers doesn't take the focus out of the panel.
    game.key(Qt::Key_F1);
    const QPointF edge = game.centreOf(7) - QPointF(400, 0);
    game.press(float(edge.x()), float(edge.y()));
    game.release(float(edge.x()), float(edge.y()));
    QCOMPARE(focusWidget(), f.Text1.widget());
}

void TestKeys::cueShowsOnlyAfterAKey() {
    GameFixture game;
    Form1& f = game.form;
    // A mouse player's clicks on pieces move the focus and show nothing.
    const auto click = [&game](int piece) {
        const QPointF c = game.centreOf(piece);
        game.press(float(c.x()), float(c.y()));
        game.release(float(c.x()), float(c.y()));
    };
    click(2);
    const QImage start = screen(f);
    click(1);
    QCOMPARE(game.focusedPiece(), 1);
    QVERIFY(!f.keyboardCue());
    QCOMPARE(screen(f), start);
    // The first key shows the cue on the focused piece, and only there.
    game.key(Qt::Key_Space);
    QVERIFY(f.keyboardCue());
    const QImage cued = screen(f);
    QVERIFY(cued != start);
    const qreal ratio = cued.devicePixelRatio();
    for (int y = 0; y < cued.height(); ++y)
        for (int x = 0; x < cued.width(); ++x)
            if (cued.pixel(x, y) != start.pixel(x, y)) {
                const float tx = float(x / ratio * 15), ty = float(y / ratio * 15);
                const Label& piece = f.Label1[1];
                QVERIFY(tx >= piece.Left() && tx < piece.Left() + piece.Width());
                QVERIFY(ty >= piece.Top() && ty < piece.Top() + piece.Height());
            }
    // The next press hides it again, and the help opened by the mouse shows no caret.
    click(1);
    QVERIFY(!f.keyboardCue());
    QCOMPARE(screen(f), start);
    game.doubleClick(3000, 2700);
    auto* edit = static_cast<QTextEdit*>(f.Text1.widget());
    QCOMPARE(focusWidget(), edit);
    QCOMPARE(edit->cursorWidth(), 0);
    game.key(Qt::Key_Down);
    QCOMPARE(edit->cursorWidth(), 1);
}

void TestKeys::cueNeverChangesPoint() {
    GameFixture game;
    Form1& f = game.form;
    // The whole surface as Point reads it, every device pixel, before any cue shows.
    const QImage before = game.readByPoint();
    QVERIFY(!f.keyboardCue());
    // Round the ring and a little further: every piece and "?" with the cue on it in turn.
    for (int i = 0; i < 10; ++i) {
        game.key(Qt::Key_Tab);
        QVERIFY(f.keyboardCue());
        const QString diff = differences(game.readByPoint(), before);
        QVERIFY2(diff.isEmpty(),
                 qPrintable(QStringLiteral("after Tab %1: %2").arg(i + 1).arg(diff)));
    }
}

void TestKeys::wholeSolutionByKeys() {
    const std::vector<Move> moves = loadSolution(SOLUTION_FIXTURE_PATH);
    GameFixture game;
    Form1& f = game.form;
    Board board = Board::home();
    const auto arrow = [](Direction d) {
        switch (d) {
        case Direction::Left:
            return Qt::Key_Left;
        case Direction::Right:
            return Qt::Key_Right;
        case Direction::Up:
            return Qt::Key_Up;
        case Direction::Down:
            break;
        }
        return Qt::Key_Down;
    };
    for (size_t n = 0; n < moves.size(); ++n) {
        const Move& move = moves[n];
        board.move(move.piece, move.direction);
        QVERIFY(game.tabTo(move.piece));
        game.key(arrow(move.direction));
        QCOMPARE(game.focusedPiece(), move.piece);
        for (int i = 0; i < 9; ++i)
            QCOMPARE(game.placeOf(i), QPointF(cellLeft(board.column(i)), cellTop(board.row(i))));
        QCOMPARE(f.moveCount, std::int16_t(n + 1));
        QCOMPARE(f.Label1[0].BackColor(), n + 1 == moves.size() ? GoalColour : PieceColour);
    }
    QCOMPARE(f.Label1[0].Caption(), countCaption(63));
}

void TestKeys::enterOnExitEndsTheGame() {
    GameFixture game;
    game.key(Qt::Key_F1);
    for (int n = 0; n < 3; ++n)
        game.key(Qt::Key_Tab);
    QCOMPARE(focusWidget(), game.form.Command4.widget());
    game.key(Qt::Key_Return);
    QVERIFY(Ended());
}

QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
