// A drag of the grey background that the window system takes over, on a window system that
// places windows itself and takes every drag handed to it: this test links such a window system
// (compositorseam.cpp) in place of the program's, so the offscreen platform acts as a compositor
// would.
#include "gamefixture.h"

#include <QPointingDevice>
#include <QTest>
#include <QWindow>
#include <memory>

// Counted by the window system linked in (compositorseam.cpp).
extern int windowMovesStarted;

class TestHandOver : public QObject {
    Q_OBJECT

  private slots:
    void handedOverGestureRaisesNothing_data();
    void handedOverGestureRaisesNothing();
    void fingerIsHandedOverAsTheMouseIs_data();
    void fingerIsHandedOverAsTheMouseIs();

  private:
    // A touch screen, which Qt keeps in its list of devices until it is deleted.
    std::unique_ptr<QPointingDevice> screen_{
        QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen)};
};

namespace {
// What happens while the window system moves the window, after the program handed it the drag.
enum During { QueuedMoves, RightPressOnPiece };
} // namespace

void TestHandOver::handedOverGestureRaisesNothing_data() {
    // Piece 5 is armed by a click, as a press that couldn't slide leaves it; then the background
    // is dragged from the gap beside it, and the pointer crosses piece 5 with the left button
    // down before or after the window system has taken over. Afterwards the buttons come up
    // with or without the window hearing of it, and piece 2 is dragged as usual.
    QTest::addColumn<int>("during");
    QTest::addColumn<bool>("releaseSeen");
    QTest::addColumn<bool>("questionMark");

    QTest::newRow("moves queued over an armed piece") << int(QueuedMoves) << true << false;
    QTest::newRow("moves queued over an armed piece, release lost")
        << int(QueuedMoves) << false << false;
    QTest::newRow("a right press on a piece") << int(RightPressOnPiece) << true << true;
    QTest::newRow("a right press on a piece, release lost")
        << int(RightPressOnPiece) << false << true;
}

void TestHandOver::handedOverGestureRaisesNothing() {
    QFETCH(int, during);
    QFETCH(bool, releaseSeen);
    GameFixture game;
    Form1& f = game.form;
    const float left = f.Left(), top = f.Top();
    if (during != RightPressOnPiece) {
        game.press(2400, 4280);
        game.release(2400, 4280);
    }
    // The first move hands the drag over; the window system moves the window from then on, so
    // the program's own idea of where it stands doesn't change.
    const QPointF gap(2235, 3795);
    game.press(gap.x(), gap.y());
    for (float x : {2295.f, 2355.f, 2415.f})
        game.moveTo(x, 3795);
    if (during == RightPressOnPiece) {
        game.press(2415, 3795, Qt::RightButton);
        game.moveTo(2415, 3000);
    }
    for (Qt::MouseButton b : {Qt::RightButton, Qt::LeftButton}) {
        if (!(game.held() & b)) continue;
        if (releaseSeen)
            game.release(2415, 3795, b);
        else
            game.loseRelease(b);
    }
    QCOMPARE(game.placeOf(5), QPointF(2280, 3360));
    QTEST(f.Command1.Visible(), "questionMark");
    QCOMPARE(QPointF(f.winPressX, f.winPressY), gap);
    QCOMPARE(f.Left(), left);
    QCOMPARE(f.Top(), top);
    // The next gesture is the player's again, even when the window never heard the last end.
    game.drag(2, 600, 0);
    QCOMPARE(game.placeOf(2), QPointF(3360, 2280));
}

void TestHandOver::fingerIsHandedOverAsTheMouseIs_data() {
    // A drag of the grey from the gap beside piece 5, by the left button or by a finger; then
    // piece 2 dragged right by the same. A second finger that moves while the first stays still
    // hands nothing over.
    QTest::addColumn<bool>("finger");
    QTest::addColumn<bool>("secondFinger");
    QTest::addColumn<int>("handedOver");
    QTest::newRow("the left button") << false << false << 1;
    QTest::newRow("a finger") << true << false << 1;
    QTest::newRow("a second finger, the first still on the grey") << true << true << 0;
}

void TestHandOver::fingerIsHandedOverAsTheMouseIs() {
    QFETCH(bool, finger);
    QFETCH(bool, secondFinger);
    GameFixture game;
    Form1& f = game.form;
    const float left = f.Left(), top = f.Top();
    QWindow* window = f.window()->windowHandle();
    QTest::QTouchEventSequence touch = QTest::touchEvent(window, screen_.get(), false);
    const auto at = [&](float x, float y) {
        return window->mapFromGlobal(game.toScreen(x, y)).toPoint();
    };
    const QPointF gap(2235, 3795);
    const int before = windowMovesStarted;
    if (!finger) {
        game.press(gap.x(), gap.y());
        for (float x : {2295.f, 2355.f, 2415.f})
            game.moveTo(x, 3795);
        game.release(2415, 3795);
    } else if (!secondFinger) {
        touch.press(0, at(gap.x(), gap.y())).commit();
        for (float x : {2295.f, 2355.f, 2415.f})
            touch.move(0, at(x, 3795)).commit();
        touch.release(0, at(2415, 3795)).commit();
    } else {
        touch.press(0, at(gap.x(), gap.y())).commit();
        touch.stationary(0).press(1, at(60, 60)).commit();
        for (float y : {600.f, 1200.f, 1800.f})
            touch.stationary(0).move(1, at(60, y)).commit();
        touch.stationary(0).release(1, at(60, 1800)).commit();
        touch.release(0, at(gap.x(), gap.y())).commit();
    }
    QTEST(windowMovesStarted - before, "handedOver");
    QCOMPARE(f.Left(), left);
    QCOMPARE(f.Top(), top);
    // The next gesture is the player's again.
    if (finger) {
        const QPointF c = game.centreOf(2);
        touch.press(0, at(c.x(), c.y())).commit();
        touch.move(0, at(c.x() + 600, c.y())).commit();
        touch.release(0, at(c.x() + 600, c.y())).commit();
    } else {
        game.drag(2, 600, 0);
    }
    QCOMPARE(game.placeOf(2), QPointF(3360, 2280));
}

QTEST_MAIN(TestHandOver)
#include "tst_handover.moc"
