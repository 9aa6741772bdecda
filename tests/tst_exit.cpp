// A short session that ends with "exit": the event loop returns and no handler runs after it.
// Valgrind runs this session too, for memory errors and leaks.
#include "application.h"
#include "gamefixture.h"

#include <QTest>
#include <QTimer>

class TestExit : public QObject {
    Q_OBJECT

  private slots:
    void sessionEndsWithExit();
};

void TestExit::sessionEndsWithExit() {
    GameFixture game;
    Form1& f = game.form;
    game.drag(2, 600, 0);
    game.drag(1, 600, 0);
    game.drag(0, 0, 600);
    QCOMPARE(f.moveCount, std::int16_t(3));
    game.doubleClick(60, 60);
    QVERIFY(f.Frame1.Visible());
    game.click(f.Command3);
    QVERIFY(!f.Frame1.Visible());
    game.doubleClick(60, 60);
    game.click(f.Command2);
    QCOMPARE(f.moveCount, std::int16_t(0));
    game.doubleClick(60, 60);

    QTimer::singleShot(0, [&] { game.click(f.Command4); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(Ended());
    QVERIFY(!f.window()->isVisible());

    // Whatever arrives afterwards finds no handler.
    game.drag(2, 600, 0);
    QCOMPARE(f.Label1[2].Left(), 1200.f);
    QCOMPARE(f.moveCount, std::int16_t(0));
}

QTEST_MAIN(TestExit)
#include "tst_exit.moc"
