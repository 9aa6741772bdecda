// A finger on a touch screen plays as the left button does: Qt makes mouse events of the first
// finger's touches, which the game hears as it hears the mouse, and a second finger adds nothing.
#include "boardnumbers.h"
#include "gamefixture.h"

#include <QApplication>
#include <QMenu>
#include <QPointingDevice>
#include <QTest>
#include <QWindow>
#include <memory>

class TestTouch : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void fingerSlidesAsTheLeftButton_data();
    void fingerSlidesAsTheLeftButton();
    void doubleTap_data();
    void doubleTap();
    void fingerOnTheGreyMovesTheWindow();
    void secondFingerDoesNothing_data();
    void secondFingerDoesNothing();
    void fingerHeldOpensTheMenu_data();
    void fingerHeldOpensTheMenu();

  private:
    // The fingers on the touch screen over the game's window, each change sent on commit(): one
    // sequence for the whole test, so that a finger left still stays where it was.
    QTest::QTouchEventSequence fingers(const GameFixture& game) const;
    // A client point in twips, and a point on the screen, in whole pixels of the window, as a
    // touch screen reports them.
    QPoint inWindow(const GameFixture& game, QPointF twips) const;
    QPoint inWindowOnScreen(const GameFixture& game, QPointF global) const;
    // Finger 0 presses at the centre of a piece, moves by (dx, dy) twips and is lifted there.
    void fingerDrag(const GameFixture& game, QTest::QTouchEventSequence& touch, int piece, float dx,
                    float dy) const;
    void tap(const GameFixture& game, QTest::QTouchEventSequence& touch, QPointF twips) const;

    // The test's touch screen, which Qt keeps in its list of devices until it is deleted.
    std::unique_ptr<QPointingDevice> screen_;
};

QTest::QTouchEventSequence TestTouch::fingers(const GameFixture& game) const {
    return QTest::touchEvent(game.form.window()->windowHandle(), screen_.get(), false);
}

QPoint TestTouch::inWindow(const GameFixture& game, QPointF twips) const {
    return inWindowOnScreen(game, game.toScreen(float(twips.x()), float(twips.y())));
}

QPoint TestTouch::inWindowOnScreen(const GameFixture& game, QPointF global) const {
    return game.form.window()->windowHandle()->mapFromGlobal(global).toPoint();
}

void TestTouch::fingerDrag(const GameFixture& game, QTest::QTouchEventSequence& touch, int piece,
                           float dx, float dy) const {
    const QPointF from = game.centreOf(piece), to = from + QPointF(dx, dy);
    touch.press(0, inWindow(game, from)).commit();
    touch.move(0, inWindow(game, to)).commit();
    touch.release(0, inWindow(game, to)).commit();
}

void TestTouch::tap(const GameFixture& game, QTest::QTouchEventSequence& touch,
                    QPointF twips) const {
    touch.press(0, inWindow(game, twips)).commit();
    touch.release(0, inWindow(game, twips)).commit();
}

void TestTouch::initTestCase() {
    screen_.reset(QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen));
}

void TestTouch::fingerSlidesAsTheLeftButton_data() {
    QTest::addColumn<int>("piece");
    QTest::addColumn<float>("dx");
    QTest::addColumn<float>("dy");
    QTest::addColumn<QPointF>("expected");

    QTest::newRow("piece 2 right slides two cells to the wall")
        << 2 << 600.f << 0.f << QPointF(3360, 2280);
    QTest::newRow("piece 3 down slides one cell onto piece 5")
        << 3 << 0.f << 600.f << QPointF(2280, 2280);
    QTest::newRow("piece 0 right is blocked by pieces 4 and 3")
        << 0 << 600.f << 0.f << QPointF(120, 120);
    QTest::newRow("a drag of 26 pixels (390 twips) does nothing")
        << 2 << 390.f << 0.f << homePlace(2);
}

void TestTouch::fingerSlidesAsTheLeftButton() {
    QFETCH(int, piece);
    QFETCH(float, dx);
    QFETCH(float, dy);
    QFETCH(QPointF, expected);
    // The same drag with the left button first: what it leaves on the board is what the finger
    // must leave, every pixel as Point reads it, the count on the big square included.
    QImage byMouse;
    std::int16_t countByMouse = -1;
    {
        GameFixture game;
        game.drag(piece, dx, dy);
        QCOMPARE(game.placeOf(piece), expected);
        countByMouse = game.form.moveCount;
        byMouse = game.readByPoint();
    }
    GameFixture game;
    Form1& f = game.form;
    QTest::QTouchEventSequence touch = fingers(game);
    fingerDrag(game, touch, piece, dx, dy);
    QCOMPARE(game.placeOf(piece), expected);
    QCOMPARE(f.moveCount, countByMouse);
    QCOMPARE(f.Label1[0].Caption(), countCaption(countByMouse));
    QCOMPARE(differences(game.readByPoint(), byMouse), QString());
}

void TestTouch::doubleTap_data() {
    QTest::addColumn<QPointF>("where");
    QTest::addColumn<int>("taps");
    QTest::addColumn<bool>("opens");
    QTest::newRow("two taps on the grey margin") << QPointF(60, 60) << 2 << true;
    QTest::newRow("two taps on a free cell") << QPointF(3000, 2700) << 2 << true;
    QTest::newRow("one tap on the grey margin") << QPointF(60, 60) << 1 << false;
    QTest::newRow("two taps on piece 0") << QPointF(600, 600) << 2 << false;
}

void TestTouch::doubleTap() {
    QFETCH(QPointF, where);
    QFETCH(int, taps);
    QFETCH(bool, opens);
    GameFixture game;
    Form1& f = game.form;
    QTest::QTouchEventSequence touch = fingers(game);
    for (int i = 0; i < taps; ++i)
        tap(game, touch, where);
    QCOMPARE(f.Frame1.Visible(), opens);
    // Taps on the background leave "?" alone; a touch on a piece hides it.
    QCOMPARE(f.Command1.Visible(), where != QPointF(600, 600));
    // The taps moved nothing.
    QCOMPARE(game.placeOf(0), homePlace(0));
}

void TestTouch::fingerOnTheGreyMovesTheWindow() {
    GameFixture game;
    Form1& f = game.form;
    const float left = f.Left(), top = f.Top();
    const QPointF start = game.toScreen(3000, 2700); // a free cell
    QTest::QTouchEventSequence touch = fingers(game);
    touch.press(0, inWindowOnScreen(game, start)).commit();
    // The finger travels in uneven steps, the window following each one, so that each point
    // lies elsewhere in the window than the last.
    QPointF finger = start;
    for (QPointF step : {QPointF(1, 0), QPointF(7, 3), QPointF(25, -40), QPointF(-3, 90),
                         QPointF(120, 11), QPointF(0, 0)}) {
        finger += step;
        touch.move(0, inWindowOnScreen(game, finger)).commit();
    }
    touch.release(0, inWindowOnScreen(game, finger)).commit();
    const QPointF travel = finger - start;
    QCOMPARE(f.Left(), left + 15 * travel.x());
    QCOMPARE(f.Top(), top + 15 * travel.y());
    // The place touched is still under the finger.
    QCOMPARE(game.toScreen(3000, 2700), finger);
}

void TestTouch::secondFingerDoesNothing_data() {
    // The first finger presses and stays still, or is lifted once the second is down; the second
    // presses elsewhere and moves well beyond the drag threshold, right and then down.
    QTest::addColumn<QPointF>("first");
    QTest::addColumn<QPointF>("second");
    QTest::addColumn<bool>("firstLifted");
    QTest::newRow("first on piece 2, second on a free cell")
        << QPointF(1600, 2700) << QPointF(3000, 2700) << false;
    QTest::newRow("first on piece 2, second on piece 3")
        << QPointF(1600, 2700) << QPointF(2700, 1600) << false;
    QTest::newRow("first on the grey, second on the grey")
        << QPointF(3000, 2700) << QPointF(60, 60) << false;
    QTest::newRow("first on the grey, second on piece 2")
        << QPointF(3000, 2700) << QPointF(1600, 2700) << false;
    QTest::newRow("first on piece 2 and lifted, second on the grey")
        << QPointF(1600, 2700) << QPointF(3000, 2700) << true;
    QTest::newRow("first on the grey and lifted, second on piece 2")
        << QPointF(3000, 2700) << QPointF(1600, 2700) << true;
}

void TestTouch::secondFingerDoesNothing() {
    QFETCH(QPointF, first);
    QFETCH(QPointF, second);
    QFETCH(bool, firstLifted);
    GameFixture game;
    Form1& f = game.form;
    const float left = f.Left(), top = f.Top();
    QTest::QTouchEventSequence touch = fingers(game);
    touch.press(0, inWindow(game, first)).commit();
    touch.stationary(0).press(1, inWindow(game, second)).commit();
    if (firstLifted) touch.release(0, inWindow(game, first)).stationary(1).commit();
    QPointF at = second;
    for (QPointF by : {QPointF(300, 0), QPointF(600, 0), QPointF(0, 900)}) {
        at += by;
        if (!firstLifted) touch.stationary(0);
        touch.move(1, inWindow(game, at)).commit();
    }
    if (!firstLifted) touch.stationary(0);
    touch.release(1, inWindow(game, at)).commit();
    if (!firstLifted) touch.release(0, inWindow(game, first)).commit();
    for (int i = 0; i < f.Label1.Count(); ++i)
        QCOMPARE(game.placeOf(i), homePlace(i));
    QCOMPARE(f.moveCount, std::int16_t(0));
    QCOMPARE(f.Left(), left);
    QCOMPARE(f.Top(), top);
    QVERIFY(!f.Frame1.Visible());
    // The next touch is a finger of its own again.
    fingerDrag(game, touch, 2, 600, 0);
    QCOMPARE(game.placeOf(2), QPointF(3360, 2280));
}

void TestTouch::fingerHeldOpensTheMenu_data() {
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<int>("heldMs");
    QTest::addColumn<int>("moveBy");
    QTest::addColumn<bool>("opens");

    QTest::newRow("held still on the grey") << QPointF(60, 60) << 700 << 0 << true;
    QTest::newRow("held still on a piece") << QPointF(600, 600) << 700 << 0 << true;
    QTest::newRow("lifted before half a second") << QPointF(60, 60) << 200 << 0 << false;
    QTest::newRow("moved a pixel while held") << QPointF(3000, 2700) << 700 << 1 << false;
}

void TestTouch::fingerHeldOpensTheMenu() {
    QFETCH(QPointF, at);
    QFETCH(int, heldMs);
    QFETCH(int, moveBy);
    QFETCH(bool, opens);
    GameFixture game;
    QTest::QTouchEventSequence touch = fingers(game);
    const auto menu = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
    touch.press(0, inWindow(game, at)).commit();
    if (moveBy) touch.move(0, inWindow(game, at) + QPoint(moveBy, 0)).commit();
    QTest::qWait(heldMs);
    QCOMPARE(menu() != nullptr, opens);
    // Lifting the finger that opened it chooses nothing: the menu stays, and the board with it.
    touch.release(0, inWindow(game, at) + QPoint(moveBy, 0)).commit();
    QCOMPARE(menu() != nullptr, opens);
    if (opens) QCOMPARE(menu()->pos(), game.toScreen(float(at.x()), float(at.y())).toPoint());
    for (int i = 0; i < game.form.Label1.Count(); ++i)
        QCOMPARE(QPointF(game.form.Label1[i].Left(), game.form.Label1[i].Top()), homePlace(i));
    QCOMPARE(game.form.Frame1.Visible(), false);
    if (menu()) menu()->close();
}

QTEST_MAIN(TestTouch)
#include "tst_touch.moc"
