// Point reads the colour painted on the form's own surface, whatever lies on top of it.
#include "boardnumbers.h"
#include "focusring.h"
#include "gamefixture.h"
#include "storedsolution.h"

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

namespace {

// What the players and the tests do to the board before the surface is read whole.
enum class Sequence {
    SlideAndBack,
    CountAndColour,
    WholeSolution,
    NewGame,
    Keys,
    ScreenShowsIt,
    ScreenShowsOneSlide
};

// The client area painted afresh, whole, at the window's scale, without the controls on it.
QImage freshPaint(Form& form) {
    QWidget* area = form.host();
    const qreal ratio = area->devicePixelRatioF();
    QImage image(area->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    area->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
}

// Where the window as it stands in its backing store differs from the whole window painted
// afresh; the offscreen platform grabs a window from its backing store.
QString screenDifferences(QWidget* window) {
    const QImage screen = window->screen()
                              ->grabWindow(window->winId())
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
    if (screen.isNull()) return QStringLiteral("the window could not be grabbed");
    QImage whole(screen.size(), QImage::Format_RGB32);
    whole.setDevicePixelRatio(window->devicePixelRatioF());
    window->render(&whole);
    return differences(screen, whole);
}

// The ink of a label's caption: the bounding box, in twips, of every point that reads black.
QRectF captionInk(Form& form, const Label& label) {
    QRectF ink;
    for (float y = label.Top(); y < label.Top() + label.Height(); y += 15)
        for (float x = label.Left(); x < label.Left() + label.Width(); x += 15)
            if (form.Point(x + 7, y + 7) == 0) ink |= QRectF(x, y, 15, 15);
    return ink;
}

} // namespace

class TestPoint : public QObject {
    Q_OBJECT

  private slots:
    void reads_data();
    void reads();
    void followsEveryMove();
    void readsBeneathWindowedControls();
    void captionIsNeverClipped_data();
    void captionIsNeverClipped();
    void readsWhatIsPainted_data();
    void readsWhatIsPainted();
};

void TestPoint::reads_data() {
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<int>("expected");

    QTest::newRow("free cell") << 3000.f << 2700.f << 0xF0F0F0;
    QTest::newRow("gap between pieces") << 2230.f << 500.f << 0xF0F0F0;
    QTest::newRow("margin at the window's edge") << 60.f << 60.f << 0xF0F0F0;
    QTest::newRow("piece 1") << 500.f << 2700.f << PieceColour;
    QTest::newRow("the big square") << 200.f << 200.f << PieceColour;
    QTest::newRow("top-left corner of the client area") << 0.f << 0.f << 0xF0F0F0;
    QTest::newRow("left of the window") << -1.f << 100.f << -1;
    QTest::newRow("above the window") << 100.f << -0.5f << -1;
    QTest::newRow("right of the window") << 4440.f << 100.f << -1;
    QTest::newRow("below the window") << 100.f << 5565.f << -1;
    QTest::newRow("far outside") << 4835.f << 2780.f << -1;
}

void TestPoint::reads() {
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(int, expected);
    GameFixture game;
    QCOMPARE(game.form.Point(x, y), expected);
}

void TestPoint::followsEveryMove() {
    GameFixture game;
    Form1& f = game.form;
    QCOMPARE(f.Point(2700, 2700), 0xF0F0F0);
    f.Label1[2].Move(2280, 2280);
    QCOMPARE(f.Point(2700, 2700), PieceColour);
    QCOMPARE(f.Point(1600, 2700), 0xF0F0F0);
    f.Label1[2].SetBackColor(GoalColour);
    QCOMPARE(f.Point(2700, 2700), GoalColour);
    // The caption's black text reads as itself, below any background.
    QVERIFY(!captionInk(f, f.Label1[0]).isEmpty());
}

void TestPoint::readsBeneathWindowedControls() {
    // An open help panel and the "?" button are not part of the board: Point sees through them.
    GameFixture game;
    Form1& f = game.form;
    f.Frame1.SetVisible(true);
    QVERIFY(f.Frame1.widget()->isVisible());
    QCOMPARE(f.Point(500, 1800), PieceColour);  // piece 0 under the panel
    QCOMPARE(f.Point(3000, 2700), 0xF0F0F0);    // free cell under the panel
    QCOMPARE(f.Point(4000, 2800), 0xF0F0F0);    // under "?"
    QCOMPARE(f.Point(1500, 3800), PieceColour); // piece 8 under the panel's buttons
}

void TestPoint::captionIsNeverClipped_data() {
    QTest::addColumn<int>("count");
    QTest::newRow("0") << 0;
    QTest::newRow("7") << 7;
    QTest::newRow("63") << 63;
    QTest::newRow("999") << 999;
    QTest::newRow("32767") << 32767;
}

void TestPoint::captionIsNeverClipped() {
    QFETCH(int, count);
    GameFixture game;
    Label& bigSquare = game.form.Label1[0];
    bigSquare.SetCaption(countCaption(count));
    const QRectF ink = captionInk(game.form, bigSquare);
    const QRectF label(bigSquare.Left(), bigSquare.Top(), bigSquare.Width(), bigSquare.Height());
    QVERIFY(!ink.isEmpty());
    // Clipped text would run into the label's edges; whole text keeps clear of them.
    QVERIFY2(label.adjusted(30, 30, -30, -30).contains(ink),
             qPrintable(QStringLiteral("ink %1,%2 %3x%4")
                            .arg(ink.x())
                            .arg(ink.y())
                            .arg(ink.width())
                            .arg(ink.height())));
    // The count is centred across the square.
    QVERIFY(qAbs(ink.center().x() - label.center().x()) <= 60);
}

void TestPoint::readsWhatIsPainted_data() {
    QTest::addColumn<Sequence>("play");
    QTest::newRow("a piece slid away and back") << Sequence::SlideAndBack;
    QTest::newRow("the count and the big square's colour changed") << Sequence::CountAndColour;
    QTest::newRow("the whole solution played") << Sequence::WholeSolution;
    QTest::newRow("a new game after some moves") << Sequence::NewGame;
    QTest::newRow("slides by the keys with the focus cue showing") << Sequence::Keys;
    QTest::newRow("the screen after slides") << Sequence::ScreenShowsIt;
    QTest::newRow("the screen after one slide, the count a paint behind the piece")
        << Sequence::ScreenShowsOneSlide;
}

void TestPoint::readsWhatIsPainted() {
    // The surface that Point reads is brought up to date only where it changed; whatever the
    // game did to it, it reads the same as the client area painted afresh, the last rows and
    // columns of a fractional scale included. A region left stale shows here.
    QFETCH(Sequence, play);
    GameFixture game;
    Form1& f = game.form;
    // Read once at the start, so that what follows updates a surface already painted.
    QCOMPARE(f.Point(3000, 2700), 0xF0F0F0);
    const std::vector<Move> solution = loadSolution(SOLUTION_FIXTURE_PATH);
    switch (play) {
    case Sequence::SlideAndBack:
        game.drag(2, 600, 0);
        game.drag(2, -600, 0);
        game.drag(5, 0, -600);
        break;
    case Sequence::CountAndColour:
        f.Label1[0].SetCaption(countCaption(32767));
        f.Point(200, 200);
        f.Label1[0].SetBackColor(150);
        f.Label1[0].SetCaption(countCaption(8));
        break;
    case Sequence::WholeSolution:
        for (const Move& move : solution)
            playMove(game, move);
        QCOMPARE(f.Label1[0].BackColor(), 150);
        break;
    case Sequence::NewGame:
        for (std::size_t i = 0; i < 10; ++i)
            playMove(game, solution[i]);
        f.Command2_Click();
        break;
    case Sequence::Keys:
        QVERIFY(game.tabTo(2));
        game.key(Qt::Key_Right);
        game.key(Qt::Key_Up);
        QVERIFY(f.keyboardCue());
        // The cue is the screen's alone: the fresh paint leaves it out as Point does.
        f.focusRing().setCue(false);
        break;
    case Sequence::ScreenShowsIt:
        for (std::size_t i = 0; i < 20; ++i)
            playMove(game, solution[i]);
        break;
    case Sequence::ScreenShowsOneSlide:
        game.drag(2, 600, 0);
        QCOMPARE(f.Label1[0].Caption(), countCaption(1));
        break;
    }
    const QImage fresh = freshPaint(f);
    if (play == Sequence::ScreenShowsIt || play == Sequence::ScreenShowsOneSlide) {
        // The one paint that follows the last slide leaves the window, repainted only where
        // something changed, the same as the whole window painted afresh: no part of the screen
        // is left stale, the count included.
        QCoreApplication::processEvents();
        const QString screenDiff = screenDifferences(f.window());
        QVERIFY2(screenDiff.isEmpty(), qPrintable(screenDiff));
    }
    const QString diff = differences(game.readByPoint(fresh.size()), fresh);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

QTEST_MAIN(TestPoint)
#include "tst_point.moc"
