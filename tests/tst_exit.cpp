// A short session that ends with "exit": the event loop returns and no handler runs after it; and
// rules that go before the form leave no handler behind. Valgrind runs these too, for memory errors
// and leaks.
#include "application.h"
#include "gamefixture.h"

#include <QTest>
#include <QTimer>
#include <QWidget>
#include <memory>

class TestExit : public QObject {
    Q_OBJECT

  private slots:
    void formOutlivesTheRules();
    void sessionEndsWithExit();
};

void TestExit::formOutlivesTheRules() {
    // The rules go first; a press, a drag and an arrow key on a piece then reach nothing of
    // theirs, and a screen reader that asks hears no description.
    Form1 form;
    auto play = std::make_unique<Play>(form);
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(form.window()));
    play.reset();
    QWidget* client = form.host();
    const QPoint piece2(1600 / 15, 2700 / 15);
    QTest::mousePress(client, Qt::LeftButton, {}, piece2);
    QTest::mouseMove(client, piece2 + QPoint(60, 0));
    QTest::mouseRelease(client, Qt::LeftButton, {}, piece2 + QPoint(60, 0));
    QTest::keyClick(form.window(), Qt::Key_Right);
    QCOMPARE(form.Label1[2].Left(), 1200.f);
    QCOMPARE(form.moveCount, std::int16_t(0));
    QVERIFY(form.Label1[2].spokenDescription().empty());
}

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
