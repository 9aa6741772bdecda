// A drag of the grey background that the window system takes over, on a window system that
// places windows itself and takes every drag handed to it: this test links such a window system
// (compositorseam.cpp) in place of the program's, so the offscreen platform acts as a compositor
// would.
#include "gamefixture.h"

#include <QTest>

class TestHandOver : public QObject {
    Q_OBJECT

  private slots:
    void handedOverGestureRaisesNothing_data();
    void handedOverGestureRaisesNothing();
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

QTEST_MAIN(TestHandOver)
#include "tst_handover.moc"
