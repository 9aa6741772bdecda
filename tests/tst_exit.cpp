// "exit" ends the program at once: the event loop returns and no handler runs after it.
#include "application.h"
#include "gamefixture.h"

#include <QTest>
#include <QTimer>

class TestExit : public QObject {
    Q_OBJECT

  private slots:
    void exitEndsTheEventLoop();
};

void TestExit::exitEndsTheEventLoop() {
    GameFixture game;
    Form1& f = game.form;
    game.click(f.Command1);
    QVERIFY(f.Frame1.Visible());
    QTimer::singleShot(0, [&] { game.click(f.Command4); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(Ended());
    QVERIFY(!f.window()->isVisible());

    // Whatever arrives afterwards finds no handler.
    game.drag(2, 600, 0);
    QCOMPARE(f.Label1[2].Left(), 1200.f);
    QVERIFY(!f.armed);
}

QTEST_MAIN(TestExit)
#include "tst_exit.moc"
