// Pointer events as a player's hand makes them: double-clicks anywhere, a button held after the
// second press, buttons the game doesn't use and lost releases.
#include "gamefixture.h"

#include <QTest>

namespace {

const QPointF margin(60, 60);

// What comes before the gesture under test.
enum Setup {
    Nothing,
    QuestionMark,
    DoubleClickOnMargin,
    SlideThenDoubleClickOnMargin,
    ClickPiece0
};

void prepare(GameFixture& game, int setup) {
    switch (setup) {
    case QuestionMark:
        game.click(game.form.Command1);
        break;
    case SlideThenDoubleClickOnMargin:
        game.drag(2, 600, 0);
        [[fallthrough]];
    case DoubleClickOnMargin:
        game.doubleClick(margin.x(), margin.y());
        break;
    case ClickPiece0:
        game.press(600, 600);
        game.release(600, 600);
        break;
    }
}

const WindowedControl* controlNamed(Form1& form, const QString& name) {
    if (name == u"?"_qs) return &form.Command1;
    if (name == u"reset"_qs) return &form.Command2;
    if (name == u"play"_qs) return &form.Command3;
    return nullptr;
}

} // namespace

class TestPointer : public QObject {
    Q_OBJECT

  private slots:
    void doubleClick_data();
    void doubleClick();
    void holdAfterDoubleClick_data();
    void holdAfterDoubleClick();
    void otherButtons_data();
    void otherButtons();
    void lostReleaseThenMove_data();
    void lostReleaseThenMove();
    void lostReleaseThenPressInPlace();
};

void TestPointer::doubleClick_data() {
    // A pair of presses at double-click speed: on a control, or at two points a few pixels
    // apart. winPress is where the form last heard of a press on its background.
    QTest::addColumn<int>("setup");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPointF>("first");
    QTest::addColumn<QPointF>("second");
    QTest::addColumn<bool>("panel");
    QTest::addColumn<bool>("questionMark");
    QTest::addColumn<bool>("armed");
    QTest::addColumn<QPointF>("winPress");
    QTest::addColumn<int>("moveCount");

    const QPointF none;
    QTest::newRow("background") << int(Nothing) << QString() << QPointF(2235, 600)
                                << QPointF(2250, 615) << true << true << false << QPointF(2250, 615)
                                << 0;
    QTest::newRow("free cell") << int(Nothing) << QString() << QPointF(3000, 2700)
                               << QPointF(3000, 2700) << true << true << false
                               << QPointF(3000, 2700) << 0;
    QTest::newRow("piece") << int(Nothing) << QString() << QPointF(600, 600) << QPointF(600, 600)
                           << false << false << true << none << 0;
    QTest::newRow("background, then a piece")
        << int(Nothing) << QString() << QPointF(2235, 600) << QPointF(2295, 600) << false << false
        << true << QPointF(2235, 600) << 0;
    QTest::newRow("a piece, then background")
        << int(Nothing) << QString() << QPointF(2295, 600) << QPointF(2235, 600) << false << false
        << true << QPointF(2235, 600) << 0;
    QTest::newRow("\"?\"") << int(Nothing) << u"?"_qs << none << none << true << false << false
                           << none << 0;
    // The first click closes the panel; the second press falls on piece 5 beneath "play".
    QTest::newRow("\"play\"") << int(QuestionMark) << u"play"_qs << none << none << false << false
                              << true << none << 0;
    // The same, on the gap between two pieces beneath "play".
    QTest::newRow("\"play\", then background")
        << int(QuestionMark) << QString() << QPointF(2220, 4320) << QPointF(2220, 4320) << false
        << false << false << QPointF(2220, 4320) << 0;
    QTest::newRow("\"play\" with \"?\" showing") << int(DoubleClickOnMargin) << u"play"_qs << none
                                                 << none << false << false << true << margin << 0;
    // "reset" lies over the gap between pieces 7 and 8.
    QTest::newRow("\"reset\"") << int(SlideThenDoubleClickOnMargin) << u"reset"_qs << none << none
                               << false << false << false << QPointF(1140, 4320) << 0;
}

void TestPointer::doubleClick() {
    QFETCH(int, setup);
    QFETCH(QString, control);
    QFETCH(QPointF, first);
    QFETCH(QPointF, second);
    GameFixture game;
    Form1& f = game.form;
    prepare(game, setup);
    if (const WindowedControl* c = controlNamed(f, control)) {
        game.doubleClick(*c);
    } else {
        game.press(first.x(), first.y());
        game.release(first.x(), first.y());
        game.pressAgain(second.x(), second.y());
        game.release(second.x(), second.y());
    }
    QTEST(f.Frame1.Visible(), "panel");
    QTEST(f.Command1.Visible(), "questionMark");
    QTEST(game.play.armed, "armed");
    QTEST(QPointF(f.winPressX, f.winPressY), "winPress");
    QTEST(int(f.moveCount), "moveCount");
    for (int i = 0; i < 9; ++i)
        QCOMPARE(game.placeOf(i), homePlace(i));
}

void TestPointer::holdAfterDoubleClick_data() {
    // The button stays down after the second press and the pointer travels by `by`.
    QTest::addColumn<int>("setup");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QPointF>("by");
    QTest::addColumn<int>("piece");
    QTest::addColumn<QPointF>("place");
    QTest::addColumn<int>("moveCount");
    QTest::addColumn<QPointF>("windowBy");
    QTest::addColumn<bool>("panel");

    // Piece 8 is blocked upwards and to the right; piece 2, crossed on the way, was never
    // pressed.
    QTest::newRow("piece 8 up and right onto piece 2")
        << int(Nothing) << QPointF(1250, 3400) << QPointF(450, -600) << 2 << homePlace(2) << 0
        << QPointF() << false;
    QTest::newRow("piece 2 right onto the free cell")
        << int(Nothing) << QPointF(2100, 2767) << QPointF(705, 0) << 2 << QPointF(3360, 2280) << 1
        << QPointF() << false;
    QTest::newRow("piece 2 out of the window")
        << int(Nothing) << QPointF(1687, 2767) << QPointF(6000, 450) << 2 << QPointF(3360, 2280)
        << 1 << QPointF() << false;
    QTest::newRow("free cell down, after a click on piece 0")
        << int(ClickPiece0) << QPointF(3000, 2700) << QPointF(0, 600) << 5 << homePlace(5) << 0
        << QPointF(0, 600) << true;
    QTest::newRow("background out of the window")
        << int(Nothing) << margin << QPointF(-4500, 0) << 0 << homePlace(0) << 0
        << QPointF(-4500, 0) << true;
}

void TestPointer::holdAfterDoubleClick() {
    QFETCH(int, setup);
    QFETCH(QPointF, at);
    QFETCH(QPointF, by);
    QFETCH(int, piece);
    GameFixture game;
    Form1& f = game.form;
    prepare(game, setup);
    const QPointF window(f.Left(), f.Top());
    game.press(at.x(), at.y());
    game.release(at.x(), at.y());
    game.pressAgain(at.x(), at.y());
    // In steps, as a hand moves; each is measured from the window where it then stands.
    const QPointF screenStart = game.toScreen(at.x(), at.y());
    for (int step = 1; step <= 3; ++step)
        game.moveOnScreen(screenStart + by / 15 * step / 3);
    game.releaseOnScreen(screenStart + by / 15);
    QTEST(game.placeOf(piece), "place");
    QTEST(int(f.moveCount), "moveCount");
    QTEST(QPointF(f.Left(), f.Top()) - window, "windowBy");
    QTEST(f.Frame1.Visible(), "panel");
}

void TestPointer::otherButtons_data() {
    // A side button pressed at `at`, perhaps the left button too, and the pointer dragged by `by`.
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("withLeft");
    QTest::addColumn<QPointF>("by");
    QTest::addColumn<bool>("questionMark");
    QTest::addColumn<int>("moveCount");
    QTest::addColumn<QPointF>("windowBy");
    QTest::addColumn<QPointF>("winPress");

    const QPointF piece2(1687, 2767);
    QTest::newRow("back on a piece") << piece2 << int(Qt::BackButton) << false << QPointF(705, 0)
                                     << true << 0 << QPointF() << QPointF();
    QTest::newRow("forward on the background")
        << margin << int(Qt::ForwardButton) << false << QPointF(705, 300) << true << 0 << QPointF()
        << QPointF();
    QTest::newRow("back held, left drags a piece")
        << piece2 << int(Qt::BackButton) << true << QPointF(705, 0) << false << 1 << QPointF()
        << QPointF();
    QTest::newRow("forward held, left drags the window")
        << margin << int(Qt::ForwardButton) << true << QPointF(705, 300) << true << 0
        << QPointF(705, 300) << margin;
}

void TestPointer::otherButtons() {
    QFETCH(QPointF, at);
    QFETCH(int, button);
    QFETCH(bool, withLeft);
    QFETCH(QPointF, by);
    GameFixture game;
    Form1& f = game.form;
    const QPointF window(f.Left(), f.Top());
    const auto side = static_cast<Qt::MouseButton>(button);
    game.press(at.x(), at.y(), side);
    if (withLeft) game.press(at.x(), at.y());
    const QPointF end = game.toScreen(at.x(), at.y()) + by / 15;
    game.moveOnScreen(end);
    if (withLeft) game.releaseOnScreen(end);
    game.releaseOnScreen(end, side);
    // A side button alone never arms a piece, and a slide to the right disarms it.
    QVERIFY(!game.play.armed);
    QTEST(f.Command1.Visible(), "questionMark");
    QTEST(int(f.moveCount), "moveCount");
    QTEST(QPointF(f.Left(), f.Top()) - window, "windowBy");
    QTEST(QPointF(f.winPressX, f.winPressY), "winPress");
}

void TestPointer::lostReleaseThenMove_data() {
    QTest::addColumn<QPointF>("first");
    QTest::newRow("on a piece") << QPointF(1687, 4387);
    QTest::newRow("on the background") << margin;
}

void TestPointer::lostReleaseThenMove() {
    // A press at `first` whose release a grab of the window manager took, then a move with no
    // button onto piece 2: the move is piece 2's, as is the next press and drag.
    QFETCH(QPointF, first);
    GameFixture game;
    Form1& f = game.form;
    int heardBy = -1;
    f.Label1.MouseMove = [&, play = f.Label1.MouseMove](short i, short b, short s, float x,
                                                        float y) {
        if (b == 0) heardBy = i;
        play(i, b, s, x, y);
    };
    const QPointF window(f.Left(), f.Top());
    game.press(first.x(), first.y());
    game.loseRelease();
    const QPointF piece2(1687, 2767);
    game.moveTo(piece2.x(), piece2.y());
    QCOMPARE(heardBy, 2);
    game.press(piece2.x(), piece2.y());
    game.moveTo(piece2.x() + 705, piece2.y());
    game.release(piece2.x() + 705, piece2.y());
    QCOMPARE(game.placeOf(2), QPointF(3360, 2280));
    QCOMPARE(int(f.moveCount), 1);
    QCOMPARE(QPointF(f.Left(), f.Top()), window);
}

void TestPointer::lostReleaseThenPressInPlace() {
    // Piece 2 slides away from under the pointer, and its release is lost; the next press,
    // where the pointer still stands, is on the background and drags the window.
    GameFixture game;
    Form1& f = game.form;
    const QPointF window(f.Left(), f.Top());
    const QPointF at(1680 + 705, 2760);
    game.press(1680, 2760);
    game.moveTo(at.x(), at.y());
    QCOMPARE(game.placeOf(2), QPointF(3360, 2280));
    game.loseRelease();
    game.press(at.x(), at.y());
    const QPointF end = game.toScreen(at.x(), at.y()) + QPointF(20, 10);
    game.moveOnScreen(end);
    game.releaseOnScreen(end);
    QCOMPARE(QPointF(f.Left(), f.Top()) - window, QPointF(300, 150));
    QCOMPARE(QPointF(f.winPressX, f.winPressY), at);
    QCOMPARE(game.placeOf(2), QPointF(3360, 2280));
    QCOMPARE(int(f.moveCount), 1);
}

QTEST_MAIN(TestPointer)
#include "tst_pointer.moc"
