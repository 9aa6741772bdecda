// The help panel and its buttons: the rules text, opening, closing, a new game.
#include "boardnumbers.h"
#include "gamefixture.h"

#include <QTest>
#include <QTextEdit>
#include <string>

namespace {

// A grey spot of the background that the open panel doesn't cover.
const QPointF margin(60, 60);

} // namespace

class TestHelp : public QObject {
    Q_OBJECT

  private slots:
    void helpText();
    void textIsReadOnly();
    void textSetWhileShownShowsAtOnce();
    void questionMarkOpensAndPlayCloses();
    void doubleClick_data();
    void doubleClick();
    void questionMarkGoesAtFirstPressOnAPiece();
    void resetStartsANewGame_data();
    void resetStartsANewGame();
    void panelCoversThePiecesBeneathIt();
    void pieceOutsideThePanelStillSlides();
};

void TestHelp::helpText() {
    GameFixture game;
    const QString expected =
        QStringList{
            u""_qs,
            u"Quervalsk"_qs,
            u""_qs,
            u" Ziel des Spieles ist es,"_qs,
            u"das gro\u00DFe Quadrat aus der linken"_qs,
            u"oberen Ecke in die linke untere"_qs,
            u"Ecke zu verschieben."_qs,
            u""_qs,
            u"Es geht! Wirklich ! Nicht verzweifeln!"_qs,
            u""_qs,
            u" 63 Z\u00FCge "_qs,
            u""_qs,
            u"Hilfe durch Dbl_click ins Graue."_qs,
        }
            .join(u"\r\n"_qs);
    const QString actual = QString::fromStdString(game.form.Text1.Text());
    QCOMPARE(actual.size(), expected.size());
    QCOMPARE(actual, expected);
    // Once the panel is open, the box shows the same thirteen lines.
    game.click(game.form.Command1);
    auto* edit = static_cast<QTextEdit*>(game.form.Text1.widget());
    QCOMPARE(edit->toPlainText(), QString(expected).replace(u"\r\n"_qs, u"\n"_qs));
    QCOMPARE(edit->document()->blockCount(), 13);
}

void TestHelp::textIsReadOnly() {
    GameFixture game;
    game.form.Frame1.SetVisible(true);
    QWidget* edit = game.form.Text1.widget();
    const std::string before = game.form.Text1.Text();
    const QString shownBefore = static_cast<QTextEdit*>(edit)->toPlainText();
    edit->setFocus();
    QTest::keyClicks(edit, "abc");
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(game.form.Text1.Text(), before);
    QCOMPARE(static_cast<QTextEdit*>(edit)->toPlainText(), shownBefore);
}

void TestHelp::textSetWhileShownShowsAtOnce() {
    GameFixture game;
    game.form.Frame1.SetVisible(true);
    game.form.Text1.SetText("one\r\ntwo");
    QCOMPARE(static_cast<QTextEdit*>(game.form.Text1.widget())->toPlainText(), u"one\ntwo"_qs);
}

void TestHelp::questionMarkOpensAndPlayCloses() {
    GameFixture game;
    Form1& f = game.form;
    game.click(f.Command1);
    QVERIFY(f.Frame1.Visible());
    QVERIFY(f.Frame1.widget()->isVisible());
    QVERIFY(!f.Command1.Visible());
    game.click(f.Command3);
    QVERIFY(!f.Frame1.Visible());
    QVERIFY(!f.Frame1.widget()->isVisible());
    // Nothing brings "?" back.
    game.doubleClick(margin.x(), margin.y());
    QVERIFY(f.Frame1.Visible());
    game.click(f.Command2);
    QVERIFY(!f.Command1.Visible());
}

void TestHelp::doubleClick_data() {
    QTest::addColumn<QPointF>("where");
    QTest::addColumn<bool>("opens");
    QTest::newRow("grey margin") << margin << true;
    QTest::newRow("free cell") << QPointF(3000, 2700) << true;
    QTest::newRow("gap between pieces") << QPointF(2227, 600) << true;
    QTest::newRow("piece 0") << QPointF(600, 600) << false;
    QTest::newRow("piece 6") << QPointF(3000, 4900) << false;
}

void TestHelp::doubleClick() {
    QFETCH(QPointF, where);
    QFETCH(bool, opens);
    GameFixture game;
    Form1& f = game.form;
    game.doubleClick(where.x(), where.y());
    QCOMPARE(f.Frame1.Visible(), opens);
    // A double-click on the background leaves "?" alone; a press on a piece hides it.
    QCOMPARE(f.Command1.Visible(), opens);
}

void TestHelp::questionMarkGoesAtFirstPressOnAPiece() {
    GameFixture game;
    Form1& f = game.form;
    game.press(1600, 2700, Qt::RightButton);
    game.release(1600, 2700, Qt::RightButton);
    QVERIFY(!f.Command1.Visible());
    QVERIFY(!f.Command1.widget()->isVisible());
    QVERIFY(game.play.armed);
}

void TestHelp::resetStartsANewGame_data() {
    QTest::addColumn<bool>("inGoal");
    QTest::newRow("after a few slides") << false;
    QTest::newRow("with the big square in the goal") << true;
}

void TestHelp::resetStartsANewGame() {
    QFETCH(bool, inGoal);
    GameFixture game;
    Form1& f = game.form;
    game.drag(2, 600, 0);
    game.drag(1, 600, 0);
    QCOMPARE(game.placeOf(1), QPointF(2280, 2280));
    if (inGoal) {
        // Straight into the goal, set up by hand.
        game.arrangeOneAboveGoal();
        game.drag(0, 0, 600);
        QCOMPARE(f.Label1[0].BackColor(), GoalColour);
    }
    QCOMPARE(f.moveCount, std::int16_t(inGoal ? 3 : 2));
    game.doubleClick(margin.x(), margin.y());
    QVERIFY(f.Frame1.Visible());
    const bool armedBefore = game.play.armed;
    game.click(f.Command2);

    for (int i = 0; i < 9; ++i)
        QCOMPARE(game.placeOf(i), homePlace(i));
    QCOMPARE(f.moveCount, std::int16_t(0));
    QCOMPARE(f.Label1[0].Caption(), countCaption(0));
    QCOMPARE(f.Label1[0].BackColor(), PieceColour);
    QCOMPARE(f.Point(500, 1800), PieceColour);
    QVERIFY(!f.Frame1.Visible());
    QVERIFY(!f.Command1.Visible());
    QCOMPARE(game.play.armed, armedBefore);
    // The new game plays like the first.
    game.drag(2, 600, 0);
    QCOMPARE(game.placeOf(2), QPointF(3360, 2280));
    QCOMPARE(f.moveCount, std::int16_t(1));
}

void TestHelp::panelCoversThePiecesBeneathIt() {
    GameFixture game;
    Form1& f = game.form;
    game.doubleClick(margin.x(), margin.y());
    // On the panel's bare face over piece 7, in the text over piece 0, on "reset" over piece 1.
    for (QPointF p : {QPointF(450, 4000), QPointF(1000, 1500), QPointF(600, 3900)}) {
        game.press(p.x(), p.y());
        game.moveTo(p.x(), p.y() - 900);
        game.release(p.x(), p.y() - 900);
    }
    QVERIFY(!game.play.armed);
    QVERIFY(f.Command1.Visible());
    for (int i = 0; i < 9; ++i)
        QCOMPARE(game.placeOf(i), homePlace(i));
    QCOMPARE(f.moveCount, std::int16_t(0));
}

void TestHelp::pieceOutsideThePanelStillSlides() {
    // Piece 2 at the right edge sticks out beside the panel; its slide left follows the board
    // beneath the panel.
    GameFixture game;
    Form1& f = game.form;
    game.drag(2, 600, 0);
    game.doubleClick(margin.x(), margin.y());
    QVERIFY(f.Frame1.Visible());
    game.press(4200, 2700);
    game.moveTo(3600, 2700);
    game.release(3600, 2700);
    QCOMPARE(game.placeOf(2), QPointF(1200, 2280));
    QCOMPARE(f.moveCount, std::int16_t(2));
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
