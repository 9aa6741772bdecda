// H: the next move of a shortest way to the goal and how many moves are left at best, seen beside
// the piece, heard after its name, and no move itself; an arrow key that slides nothing, heard;
// and the board model, read from the labels, against what the probes of the painted board see.
#include "board.h"
#include "boardnumbers.h"
#include "gamefixture.h"
#include "storedsolution.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

namespace {

Qt::Key arrow(Direction d) {
    const std::array<Qt::Key, 4> keys{Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
    return keys[static_cast<int>(d)];
}

QString described(GameFixture& game, int piece) {
    return QString::fromStdString(game.play.Label1_AccessibleDescription(short(piece)));
}

// The hint as the piece with the focus says it after its name: the way to slide it and the moves
// left, or none where it says nothing of the kind.
struct Hint {
    int piece = -1;
    Direction way = Direction::Left;
    int movesLeft = -1;
};

Hint heardHint(GameFixture& game) {
    static const QRegularExpression sentence(
        u"^Slide (left|right|up|down)\\. (\\d+) moves? left( at best)?\\. "_qs);
    const int piece = game.focusedPiece();
    if (piece < 0) return {};
    const QRegularExpressionMatch m = sentence.match(described(game, piece));
    if (!m.hasMatch()) return {};
    return {piece, *directionFromName(m.captured(1).toStdString()), m.captured(2).toInt()};
}

// The board as the labels stand, in the model's terms.
Board boardNow(const Form1& form) {
    return Board::at(form.PlacesNow()).value();
}

// The client area as the screen shows it, painted afresh by the same paint as the screen's, in
// device pixels.
QImage screenOf(GameFixture& game) {
    return game.form.host()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What Point reads of the same pixels.
QImage pointOf(GameFixture& game, const QImage& screen) {
    return game.readByPoint().copy(screen.rect());
}

// Where the screen differs from what Point reads.
QString onScreenAlone(GameFixture& game) {
    const QImage screen = screenOf(game);
    return differences(screen, pointOf(game, screen));
}

// How many device pixels of the screen differ from what Point reads, beyond a piece's own place
// (where the focus cue may show).
int changedBeside(GameFixture& game, int piece) {
    const QImage screen = screenOf(game), painted = pointOf(game, screen);
    const qreal ratio = game.form.host()->devicePixelRatioF();
    const QRectF own = QRectF(game.form.Label1[piece].area());
    int changed = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            if ((screen.pixel(x, y) & 0xFFFFFF) != (painted.pixel(x, y) & 0xFFFFFF) &&
                !own.contains(QPointF(x + 0.5, y + 0.5) / ratio))
                ++changed;
    return changed;
}

// Whether the probes of a slide, read with Point beyond the piece's leading edge, find the next
// cell free: grey at 500 twips out, and at 1500 along a side of two cells.
bool probesFree(const Form1& form, int piece, Direction direction) {
    const Label& p = form.Label1[piece];
    const Step s = stepOf(direction);
    const float x = s.x > 0   ? p.Left() + p.Width() + ProbeNear
                    : s.x < 0 ? p.Left() - ProbeNear
                              : p.Left() + ProbeNear;
    const float y = s.y > 0   ? p.Top() + p.Height() + ProbeNear
                    : s.y < 0 ? p.Top() - ProbeNear
                              : p.Top() + ProbeNear;
    const bool longSide = s.x != 0 ? p.Height() > LongSide : p.Width() > LongSide;
    const float farX = s.x != 0 ? x : p.Left() + ProbeFar;
    const float farY = s.x != 0 ? p.Top() + ProbeFar : y;
    return form.Point(x, y) >= BlockedBelow &&
           (!longSide || form.Point(farX, farY) >= BlockedBelow);
}

} // namespace

class TestHint : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void keysAloneReachTheGoal_data();
    void keysAloneReachTheGoal();
    void hintIsNoMove();
    void tipIsOnTheScreenAlone();
    void hintWaits_data();
    void hintWaits();
    void noHintOffTheGrid_data();
    void noHintOffTheGrid();
    void solved();
    void blockedArrowIsSaid_data();
    void blockedArrowIsSaid();
    void modelAgreesWithTheBoard();
    void inLanguages_data();
    void inLanguages();
};

void TestHint::init() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestHint::keysAloneReachTheGoal_data() {
    QTest::addColumn<int>("storedMoves"); // moves of the stored solution played first, by drags
    QTest::addColumn<int>("strayMoves");  // then moves of a seeded random game, off its way
    QTest::newRow("a new game") << 0 << 0;
    QTest::newRow("halfway along a shortest way") << 31 << 0;
    QTest::newRow("one move before the goal") << 62 << 0;
    QTest::newRow("lost in a random game") << 0 << 40;
    QTest::newRow("strayed from halfway") << 31 << 15;
}

void TestHint::keysAloneReachTheGoal() {
    QFETCH(int, storedMoves);
    QFETCH(int, strayMoves);
    GameFixture game;
    const std::vector<Move> stored = loadSolution(SOLUTION_FIXTURE_PATH);
    for (int n = 0; n < storedMoves; ++n)
        playMove(game, stored[n]);
    QRandomGenerator random(2026 + strayMoves);
    for (int made = 0; made < strayMoves;) {
        const int piece = random.bounded(9);
        const auto direction = static_cast<Direction>(random.bounded(4));
        if (boardNow(game.form).slideDistance(piece, direction) == 0) continue;
        playMove(game, {piece, direction, 0});
        ++made;
    }
    const std::int16_t countBefore = game.form.moveCount;

    // H, then the arrow it names on the piece that it gave the focus to, until the goal.
    game.key(Qt::Key_H);
    const Hint first = heardHint(game);
    QVERIFY2(first.piece >= 0, qPrintable(described(game, game.focusedPiece())));
    QCOMPARE(first.movesLeft, Solver(boardNow(game.form)).minimumMoves());
    for (int left = first.movesLeft; left > 0; --left) {
        const Hint hint = heardHint(game);
        QCOMPARE(hint.movesLeft, left);
        game.key(arrow(hint.way));
        QCOMPARE(game.form.moveCount, countBefore + first.movesLeft - left + 1);
        game.key(Qt::Key_H);
    }
    QVERIFY(boardNow(game.form).isSolved());
    QVERIFY(described(game, game.focusedPiece()).startsWith(u"Solved. "_qs));
    QCOMPARE(game.form.Label1[0].BackColor(), GoalColour);
}

void TestHint::hintIsNoMove() {
    GameFixture game;
    game.drag(2, 600, 0);
    game.drag(1, 600, 0);
    const Form1::Places places = game.form.PlacesNow();
    const QImage painted = game.readByPoint();
    game.key(Qt::Key_H);
    QVERIFY(heardHint(game).piece >= 0);
    QVERIFY(game.form.PlacesNow() == places);
    QCOMPARE(game.form.moveCount, std::int16_t(2));
    QCOMPARE(game.form.Label1[0].Caption(), countCaption(2));
    QVERIFY(game.readByPoint() == painted);
    // Ctrl+Z after H takes back the last real move, with the hint gone with the board it was for,
    // then the one before it, and then there is nothing left to take back: H was no step.
    game.key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(game.columnOf(1), 0);
    QCOMPARE(game.form.moveCount, std::int16_t(1));
    QCOMPARE(heardHint(game).piece, -1);
    game.key(Qt::Key_Z, Qt::ControlModifier);
    game.key(Qt::Key_Z, Qt::ControlModifier);
    for (int i = 0; i < 9; ++i)
        QCOMPARE(game.placeOf(i), homePlace(i));
    QCOMPARE(game.form.moveCount, std::int16_t(0));
}

void TestHint::tipIsOnTheScreenAlone() {
    GameFixture game;
    // A press on the big square, which cannot move, hides the focus cue and "?", so that the
    // screen shows what Point reads.
    game.press(1000, 1000);
    game.release(1000, 1000);
    QTRY_COMPARE(onScreenAlone(game), QString());
    game.key(Qt::Key_H);
    const Hint hint = heardHint(game);
    QVERIFY(hint.piece >= 0);
    // The tip and the focus cue show on the screen, beyond the piece too; Point reads none of it.
    const QImage painted = game.readByPoint();
    QTRY_VERIFY(changedBeside(game, hint.piece) > 100);
    // It goes at the next key, which leaves the focus cue alone on the screen, and a press on
    // the grey hides that too.
    game.key(Qt::Key_Tab);
    QTRY_COMPARE(changedBeside(game, game.focusedPiece()), 0);
    game.press(3500, 5500);
    game.release(3500, 5500);
    QTRY_COMPARE(onScreenAlone(game), QString());
}

void TestHint::hintWaits_data() {
    QTest::addColumn<QString>("during");
    QTest::newRow("the help shows") << u"help"_qs;
    QTest::newRow("a button is held on a piece") << u"held"_qs;
}

void TestHint::hintWaits() {
    QFETCH(QString, during);
    GameFixture game;
    if (during == u"help")
        game.key(Qt::Key_F1);
    else
        game.press(float(game.centreOf(8).x()), float(game.centreOf(8).y()));
    const Label* focus = game.form.ActiveLabel();
    game.key(Qt::Key_H);
    QCOMPARE(game.form.ActiveLabel(), focus);
    for (int i = 0; i < 9; ++i)
        QVERIFY2(!described(game, i).startsWith(u"Slide "_qs), qPrintable(described(game, i)));
}

void TestHint::noHintOffTheGrid_data() {
    // Only the toolkit, never a player, puts a piece where the model cannot read the board.
    QTest::addColumn<int>("piece");
    QTest::addColumn<QPointF>("place");
    QTest::newRow("a small square a third of a cell to the right")
        << 2 << QPointF(cellLeft(1) + 360, cellTop(2));
    QTest::newRow("a small square beyond the right-hand edge")
        << 2 << QPointF(cellLeft(4), cellTop(2));
    QTest::newRow("a small square over the other") << 2 << QPointF(cellLeft(0), cellTop(2));
}

void TestHint::noHintOffTheGrid() {
    QFETCH(int, piece);
    QFETCH(QPointF, place);
    GameFixture game;
    game.drag(3, 0, 600);
    // A press on the big square, which cannot move, hides the focus cue and "?", so that the
    // screen shows what Point reads.
    game.press(1000, 1000);
    game.release(1000, 1000);
    game.form.Label1[piece].Move(float(place.x()), float(place.y()));
    QTRY_COMPARE(onScreenAlone(game), QString());
    const QImage painted = game.readByPoint();
    const Label* focus = game.form.ActiveLabel();
    game.key(Qt::Key_H);
    // No hint is shown or said, and nothing moves or counts: the key shows the focus cue on the
    // big square, and nothing else differs from what Point reads.
    QCoreApplication::processEvents();
    QCOMPARE(game.focusedPiece(), 0);
    QCOMPARE(changedBeside(game, 0), 0);
    QVERIFY(game.readByPoint() == painted);
    QCOMPARE(game.form.ActiveLabel(), focus);
    QCOMPARE(game.placeOf(piece), place);
    QCOMPARE(game.form.moveCount, std::int16_t(1));
    for (int i = 0; i < 9; ++i)
        QVERIFY2(!described(game, i).startsWith(u"Slide "_qs) &&
                     !described(game, i).startsWith(u"Solved."_qs),
                 qPrintable(described(game, i)));
}

void TestHint::solved() {
    GameFixture game;
    game.arrangeOneAboveGoal();
    game.drag(0, 0, 600);
    QVERIFY(boardNow(game.form).isSolved());
    game.tabTo(5);
    const Form1::Places places = game.form.PlacesNow();
    game.key(Qt::Key_H);
    QCOMPARE(game.focusedPiece(), 0);
    QVERIFY2(described(game, 0).startsWith(u"Solved. Can slide up."_qs),
             qPrintable(described(game, 0)));
    QVERIFY(game.form.PlacesNow() == places);
    QCOMPARE(game.form.moveCount, std::int16_t(1));
}

void TestHint::blockedArrowIsSaid_data() {
    QTest::addColumn<int>("piece");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("said");
    QTest::newRow("the big square, down")
        << 0 << int(Qt::Key_Down)
        << u"Cannot slide down. Cannot slide. Free cells: column 3, row 3 and column 4, row 3."_qs;
    QTest::newRow("a small square, left, against the wall")
        << 1 << int(Qt::Key_Left)
        << u"Cannot slide left. Cannot slide. Free cells: column 3, row 3 and column 4, row 3."_qs;
    QTest::newRow("a flat bar, up, under another")
        << 3 << int(Qt::Key_Up)
        << u"Cannot slide up. Can slide down. Free cells: column 3, row 3 and column 4, row 3."_qs;
}

void TestHint::blockedArrowIsSaid() {
    QFETCH(int, piece);
    QFETCH(int, key);
    QFETCH(QString, said);
    GameFixture game;
    QVERIFY(game.tabTo(piece));
    game.key(Qt::Key(key));
    QCOMPARE(game.form.moveCount, std::int16_t(0));
    QCOMPARE(game.focusedPiece(), piece);
    QCOMPARE(described(game, piece), said);
    // Said again at the same key, and gone at the next other one.
    game.key(Qt::Key(key));
    QCOMPARE(described(game, piece), said);
    game.key(Qt::Key_Tab);
    QVERIFY(!described(game, piece).startsWith(u"Cannot slide "_qs));
}

void TestHint::modelAgreesWithTheBoard() {
    // A long game of keys and drags, blocked tries among them: after each, the model, read from
    // where the labels stand, has made the same move, and its free ways and cells are what the
    // probes read off the painted board.
    GameFixture game;
    QRandomGenerator random(63);
    Board expected = Board::home();
    for (int n = 0; n < 400; ++n) {
        const int piece = random.bounded(9);
        const auto direction = static_cast<Direction>(random.bounded(4));
        expected.move(piece, direction);
        if (random.bounded(2)) {
            QVERIFY(game.tabTo(piece));
            game.key(arrow(direction));
        } else {
            playMove(game, {piece, direction, 0});
        }
        const Board now = boardNow(game.form);
        QVERIFY2(now == expected, qPrintable(QString("after move %1").arg(n)));
        for (int p = 0; p < 9; ++p)
            for (int d = 0; d < 4; ++d)
                QCOMPARE(probesFree(game.form, p, Direction(d)),
                         now.slideDistance(p, Direction(d)) > 0);
        for (int column = 0; column < Columns; ++column)
            for (int row = 0; row < Rows; ++row) {
                const QPointF c = cellCentre(column, row);
                QCOMPARE(game.form.Point(float(c.x()), float(c.y())) >= BlockedBelow,
                         now.pieceAt(column, row) < 0);
            }
    }
}

void TestHint::inLanguages_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("lastMove"); // the big square one move above the goal, or a new game
    QTest::addColumn<QString>("said");  // how the piece's description begins after H
    QTest::newRow("English, the last move")
        << u"en_GB"_qs << true << u"Slide down. 1 move left. Can slide down."_qs;
    QTest::newRow("German, a new game")
        << u"de_DE"_qs << false
        << u"Nach rechts verschieben. Noch mindestens 63 Züge. Lässt sich nach rechts verschieben."_qs;
    QTest::newRow("German, the last move")
        << u"de_DE"_qs << true
        << u"Nach unten verschieben. Noch 1 Zug. Lässt sich nach unten verschieben."_qs;
    QTest::newRow("Russian, a new game: 63 in the form of 3")
        << u"ru_RU"_qs << false
        << u"Сдвиньте вправо. Осталось минимум 63 хода. Можно сдвинуть вправо."_qs;
    QTest::newRow("Arabic, a new game: 63 in the form of 11 to 99")
        << u"ar_EG"_qs << false
        << u"حرّكه إلى اليمين. تبقّت 63 نقلة على الأقل. يمكن التحريك إلى اليمين."_qs;
    // No space after "。" where the sentences meet.
    QTest::newRow("Japanese, a new game")
        << u"ja_JP"_qs << false << u"右に動かしてください。残り最短63手。右に動かせます。"_qs;
    QTest::newRow("Chinese, the last move")
        << u"zh_CN"_qs << true << u"向下滑动。至少还需 1 步。可以向下滑动。"_qs;
}

void TestHint::inLanguages() {
    QFETCH(QString, locale);
    QFETCH(bool, lastMove);
    QFETCH(QString, said);
    QLocale::setDefault(QLocale(locale));
    GameFixture game;
    if (lastMove) game.arrangeOneAboveGoal();
    game.key(Qt::Key_H);
    const QString description = described(game, game.focusedPiece());
    QVERIFY2(description.startsWith(said), qPrintable(description));
}

QTEST_MAIN(TestHint)
#include "tst_hint.moc"
