// Dragging pieces: the gate, the choice of direction, probing, sliding, counting and the goal.
#include "boardnumbers.h"
#include "gamefixture.h"

#include <QTest>
#include <array>

class TestSlide : public QObject {
    Q_OBJECT

  private slots:
    void slide_data();
    void slide();
    void thresholdIsStrict_data();
    void thresholdIsStrict();
    void buttonsOtherThanLeftAloneDoNothing_data();
    void buttonsOtherThanLeftAloneDoNothing();
    void blockedAttemptStaysArmed_data();
    void blockedAttemptStaysArmed();
    void rightDisarmsEvenWhenBlocked();
    void onePressOneSlide();
    void goalColour();
    void counterStopsAtItsTop();
};

void TestSlide::slide_data() {
    QTest::addColumn<int>("piece");
    QTest::addColumn<float>("dx");
    QTest::addColumn<float>("dy");
    QTest::addColumn<QPointF>("expected");
    QTest::addColumn<int>("count");

    QTest::newRow("piece 2 right slides two cells to the wall")
        << 2 << 600.f << 0.f << QPointF(3360, 2280) << 1;
    QTest::newRow("piece 3 down slides one cell onto piece 5")
        << 3 << 0.f << 600.f << QPointF(2280, 2280) << 1;
    QTest::newRow("piece 5 up slides one cell onto piece 3")
        << 5 << 0.f << -600.f << QPointF(2280, 2280) << 1;
    QTest::newRow("piece 0 right is blocked by pieces 4 and 3")
        << 0 << 600.f << 0.f << QPointF(120, 120) << 0;
    QTest::newRow("piece 0 left is blocked by the wall")
        << 0 << -600.f << 0.f << QPointF(120, 120) << 0;
    QTest::newRow("piece 0 up is blocked by the wall")
        << 0 << 0.f << -600.f << QPointF(120, 120) << 0;
    QTest::newRow("piece 0 down is blocked by pieces 1 and 2")
        << 0 << 0.f << 600.f << QPointF(120, 120) << 0;
    QTest::newRow("a drag of 26 pixels (390 twips) does nothing")
        << 2 << 390.f << 0.f << QPointF(1200, 2280) << 0;
    QTest::newRow("a drag of 27 pixels (405 twips) slides")
        << 2 << 405.f << 0.f << QPointF(3360, 2280) << 1;
    QTest::newRow("a diagonal drag goes sideways")
        << 2 << 600.f << -600.f << QPointF(3360, 2280) << 1;
    QTest::newRow("a diagonal drag tries sideways even when blocked there")
        << 3 << -600.f << 600.f << QPointF(2280, 1200) << 0;
    QTest::newRow("piece 1 right is blocked by piece 2")
        << 1 << 600.f << 0.f << QPointF(120, 2280) << 0;
}

void TestSlide::slide() {
    QFETCH(int, piece);
    QFETCH(float, dx);
    QFETCH(float, dy);
    QFETCH(QPointF, expected);
    QFETCH(int, count);
    GameFixture game;
    Form1& f = game.form;
    game.drag(piece, dx, dy);
    QCOMPARE(game.placeOf(piece), expected);
    QCOMPARE(f.moveCount, count);
    QCOMPARE(f.Label1[0].Caption(), countCaption(count));
    QCOMPARE(f.Label1[0].BackColor(), PieceColour);
    // The board shows what the pieces say: the moved piece reads olive at its new place.
    const QPointF middle = cellCentre(game.columnOf(piece), game.rowOf(piece));
    QCOMPARE(f.Point(float(middle.x()), float(middle.y())), PieceColour);
}

void TestSlide::thresholdIsStrict_data() {
    QTest::addColumn<int>("piece");
    QTest::addColumn<float>("dx");
    QTest::addColumn<float>("dy");
    QTest::addColumn<bool>("slides");

    const float at = DragThreshold, beyond = DragThreshold + 0.5f;
    QTest::newRow("right, at the threshold") << 2 << at << 0.f << false;
    QTest::newRow("right, half a twip beyond") << 2 << beyond << 0.f << true;
    QTest::newRow("down, at the threshold") << 3 << 0.f << at << false;
    QTest::newRow("down, half a twip beyond") << 3 << 0.f << beyond << true;
    QTest::newRow("up, at the threshold") << 5 << 0.f << -at << false;
    QTest::newRow("up, half a twip beyond") << 5 << 0.f << -beyond << true;
}

void TestSlide::thresholdIsStrict() {
    // Whole pixels are 15 twips apart, so the exact threshold is handed to the handler itself.
    QFETCH(int, piece);
    QFETCH(float, dx);
    QFETCH(float, dy);
    QFETCH(bool, slides);
    GameFixture game;
    Form1& f = game.form;
    const QPointF before = game.placeOf(piece);
    const QPointF c = game.centreOf(piece);
    game.press(c.x(), c.y());
    game.play.Label1_MouseMove(piece, 1, 0, game.play.pressX + dx, game.play.pressY + dy);
    QCOMPARE(game.placeOf(piece) != before, slides);
    QCOMPARE(f.moveCount, std::int16_t(slides ? 1 : 0));
}

void TestSlide::buttonsOtherThanLeftAloneDoNothing_data() {
    QTest::addColumn<int>("buttons");
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
    QTest::newRow("left and right") << int(Qt::LeftButton | Qt::RightButton);
    QTest::newRow("left and middle") << int(Qt::LeftButton | Qt::MiddleButton);
}

void TestSlide::buttonsOtherThanLeftAloneDoNothing() {
    QFETCH(int, buttons);
    GameFixture game;
    Form1& f = game.form;
    const QPointF c = game.centreOf(2);
    const float x = c.x(), y = c.y();
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (buttons & b) game.press(x, y, b);
    QVERIFY(game.play.armed);
    game.moveTo(x + 900, y);
    QCOMPARE(game.placeOf(2), QPointF(1200, 2280));
    QCOMPARE(f.moveCount, std::int16_t(0));
    // Letting go of all but the left button makes the same drag a slide again.
    for (Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton})
        if (buttons & b) game.release(x + 900, y, b);
    // Without the left button, the pointer going on moves nothing either.
    game.moveTo(x + 901, y);
    QCOMPARE(game.placeOf(2), (buttons & Qt::LeftButton) ? QPointF(3360, 2280) : homePlace(2));
    QCOMPARE(f.moveCount, std::int16_t((buttons & Qt::LeftButton) ? 1 : 0));
}

void TestSlide::blockedAttemptStaysArmed_data() {
    QTest::addColumn<int>("piece");
    QTest::addColumn<QPointF>("blocked"); // a drag that is blocked
    QTest::addColumn<QPointF>("free");    // then, in the same press, one that slides
    QTest::addColumn<QPointF>("expected");

    QTest::newRow("left, then right")
        << 2 << QPointF(-600, 0) << QPointF(600, 0) << QPointF(3360, 2280);
    QTest::newRow("up, then down")
        << 3 << QPointF(0, -600) << QPointF(0, 600) << QPointF(2280, 2280);
    QTest::newRow("down, then up")
        << 5 << QPointF(0, 600) << QPointF(0, -600) << QPointF(2280, 2280);
}

void TestSlide::blockedAttemptStaysArmed() {
    QFETCH(int, piece);
    QFETCH(QPointF, blocked);
    QFETCH(QPointF, free);
    QFETCH(QPointF, expected);
    GameFixture game;
    Form1& f = game.form;
    const QPointF c = game.centreOf(piece);
    game.press(c.x(), c.y());
    game.moveTo(c.x() + blocked.x(), c.y() + blocked.y());
    QVERIFY(game.play.armed);
    QCOMPARE(f.moveCount, std::int16_t(0));
    // Back near the press point nothing is chosen; then out the other way.
    game.moveTo(c.x(), c.y());
    game.moveTo(c.x() + free.x(), c.y() + free.y());
    QCOMPARE(game.placeOf(piece), expected);
    QVERIFY(!game.play.armed);
    QCOMPARE(f.moveCount, std::int16_t(1));
}

void TestSlide::rightDisarmsEvenWhenBlocked() {
    // Piece 5 can't go right (the wall), and would go up; after trying right it won't.
    GameFixture game;
    Form1& f = game.form;
    const QPointF c = game.centreOf(5);
    game.press(c.x(), c.y());
    game.moveTo(c.x() + 600, c.y());
    QVERIFY(!game.play.armed);
    game.moveTo(c.x(), c.y() - 600);
    QCOMPARE(game.placeOf(5), QPointF(2280, 3360));
    QCOMPARE(f.moveCount, std::int16_t(0));
    // A new press arms it again.
    game.release(c.x(), c.y() - 600);
    game.drag(5, 0, -600);
    QCOMPARE(game.placeOf(5), QPointF(2280, 2280));
}

void TestSlide::onePressOneSlide() {
    GameFixture game;
    Form1& f = game.form;
    const QPointF c = game.centreOf(2);
    game.press(c.x(), c.y());
    game.moveTo(c.x() + 600, c.y());
    QCOMPARE(game.placeOf(2), QPointF(3360, 2280));
    // Within the same press, going back the other way is no second slide.
    game.moveTo(c.x() - 2000, c.y());
    game.moveTo(c.x() + 3000, c.y());
    QCOMPARE(game.placeOf(2), QPointF(3360, 2280));
    QCOMPARE(f.moveCount, std::int16_t(1));
    game.release(c.x() + 3000, c.y());
    game.drag(2, -600, 0);
    QCOMPARE(game.placeOf(2), QPointF(1200, 2280));
    QCOMPARE(f.moveCount, std::int16_t(2));
    QCOMPARE(f.Label1[0].Caption(), countCaption(2));
}

void TestSlide::goalColour() {
    GameFixture game;
    Form1& f = game.form;
    // The big square one row above the goal, with the two free cells beneath it.
    game.arrangeOneAboveGoal();
    game.drag(0, 0, 600);
    QCOMPARE(game.placeOf(0), QPointF(120, 3360));
    QCOMPARE(f.Label1[0].BackColor(), GoalColour);
    QCOMPARE(f.Point(200, 3500), GoalColour);
    QCOMPARE(f.moveCount, std::int16_t(1));

    // Any later finish paints it olive and then dark red again, whichever piece was dragged.
    game.drag(6, 600, 0);
    QCOMPARE(f.moveCount, std::int16_t(1));
    QCOMPARE(f.Label1[0].BackColor(), GoalColour);

    // Out of the goal it stays olive; it is still movable and the count goes on.
    game.drag(0, 0, -600);
    QCOMPARE(game.placeOf(0), QPointF(120, 2280));
    QCOMPARE(f.Label1[0].BackColor(), PieceColour);
    QCOMPARE(f.Point(200, 2400), PieceColour);
    QCOMPARE(f.moveCount, std::int16_t(2));
}

void TestSlide::counterStopsAtItsTop() {
    GameFixture game;
    Form1& f = game.form;
    f.moveCount = 32766;
    game.drag(2, 600, 0);
    QCOMPARE(f.moveCount, std::int16_t(32767));
    QCOMPARE(f.Label1[0].Caption(), countCaption(32767));
    game.drag(2, -600, 0);
    QCOMPARE(game.placeOf(2), QPointF(1200, 2280));
    QCOMPARE(f.moveCount, std::int16_t(32767));
    QCOMPARE(f.Label1[0].Caption(), countCaption(32767));
}

QTEST_MAIN(TestSlide)
#include "tst_slide.moc"
