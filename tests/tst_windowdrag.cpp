// Dragging the window by its grey background, and only with the left button alone.
#include "gamefixture.h"

#include <QTest>
#include <QWindow>

class TestWindowDrag : public QObject {
    Q_OBJECT

  private slots:
    void followsTheLeftButton_data();
    void followsTheLeftButton();
    void keepsUpWithAFastPointer();
    void pieceDragNeverMovesTheWindow();
    void rightPressRecordsThePressPoint();
};

void TestWindowDrag::followsTheLeftButton_data() {
    QTest::addColumn<int>("buttons");
    QTest::addColumn<bool>("follows");
    QTest::newRow("left") << int(Qt::LeftButton) << true;
    QTest::newRow("no button") << int(Qt::NoButton) << false;
    QTest::newRow("right") << int(Qt::RightButton) << false;
    QTest::newRow("middle") << int(Qt::MiddleButton) << false;
    QTest::newRow("left and right") << int(Qt::LeftButton | Qt::RightButton) << false;
}

void TestWindowDrag::followsTheLeftButton() {
    QFETCH(int, buttons);
    QFETCH(bool, follows);
    GameFixture game;
    Form1& f = game.form;
    const float left = f.Left(), top = f.Top();
    const QPointF start = game.toScreen(3000, 2700); // a free cell
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (buttons & b) game.pressOnScreen(start, b);
    // The pointer travels in uneven steps, the window following each one.
    QPointF pointer = start;
    for (QPointF step : {QPointF(1, 0), QPointF(7, 3), QPointF(25, -40), QPointF(-3, 90),
                         QPointF(120, 11), QPointF(0, 0)}) {
        pointer += step;
        game.moveOnScreen(pointer);
    }
    const QPointF travel = pointer - start;
    if (follows) {
        QCOMPARE(f.Left(), left + 15 * travel.x());
        QCOMPARE(f.Top(), top + 15 * travel.y());
        // The grab point is still under the pointer.
        QCOMPARE(game.toScreen(3000, 2700), pointer);
    } else {
        QCOMPARE(f.Left(), left);
        QCOMPARE(f.Top(), top);
    }
}

void TestWindowDrag::keepsUpWithAFastPointer() {
    // A window manager applies each move some events late: the pointer's place in the window
    // is still measured from where the window was two moves ago.
    GameFixture game;
    Form1& f = game.form;
    QWindow* window = f.window()->windowHandle();
    const float left = f.Left(), top = f.Top();
    const QPointF start = game.toScreen(3000, 2700);
    game.pressOnScreen(start);
    QList<QPointF> seen{window->position(), window->position()};
    QPointF pointer = start;
    for (int i = 0; i < 60; ++i) {
        pointer += QPointF(3 + i % 7, (i % 5) - 1);
        game.moveOnScreenSeenFrom(pointer, seen.takeFirst());
        seen.append(window->position());
    }
    game.releaseOnScreen(pointer);
    const QPointF travel = pointer - start;
    QCOMPARE(f.Left(), left + 15 * travel.x());
    QCOMPARE(f.Top(), top + 15 * travel.y());
    QCOMPARE(game.toScreen(3000, 2700), pointer);
}

void TestWindowDrag::pieceDragNeverMovesTheWindow() {
    GameFixture game;
    Form1& f = game.form;
    const float left = f.Left(), top = f.Top();
    game.drag(0, 3000, 3000);
    game.drag(2, 600, 0);
    QCOMPARE(f.Left(), left);
    QCOMPARE(f.Top(), top);
}

void TestWindowDrag::rightPressRecordsThePressPoint() {
    GameFixture game;
    Form1& f = game.form;
    game.press(3000, 2700, Qt::RightButton);
    QCOMPARE(f.winPressX, 3000.f);
    QCOMPARE(f.winPressY, 2700.f);
}

QTEST_MAIN(TestWindowDrag)
#include "tst_windowdrag.moc"
