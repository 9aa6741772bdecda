// The stored 63-move solution, played through the real window, against the solver's own board.
#include "board.h"
#include "boardnumbers.h"
#include "gamefixture.h"
#include "storedsolution.h"

#include <QTest>
#include <vector>

class TestReplay : public QObject {
    Q_OBJECT

  private slots:
    void wholeSolution();
};

void TestReplay::wholeSolution() {
    const std::vector<Move> moves = loadSolution(SOLUTION_FIXTURE_PATH);
    QCOMPARE(moves.size(), size_t(63));
    GameFixture game;
    Form1& f = game.form;
    Board board = Board::home();
    for (size_t n = 0; n < moves.size(); ++n) {
        const Move& move = moves[n];
        QCOMPARE(board.move(move.piece, move.direction), move.cells);
        playMove(game, move);
        for (int i = 0; i < 9; ++i) {
            const QPointF expected(cellLeft(board.column(i)), cellTop(board.row(i)));
            const QPointF actual(f.Label1[i].Left(), f.Label1[i].Top());
            QVERIFY2(actual == expected, qPrintable(QStringLiteral("move %1: piece %2 at %3,%4")
                                                        .arg(n + 1)
                                                        .arg(i)
                                                        .arg(actual.x())
                                                        .arg(actual.y())));
        }
        QCOMPARE(f.moveCount, std::int16_t(n + 1));
        QCOMPARE(f.Label1[0].BackColor(), n + 1 == moves.size() ? GoalColour : PieceColour);
    }
    QCOMPARE(f.Label1[0].Left(), 120.f);
    QCOMPARE(f.Label1[0].Top(), 3360.f);
    QCOMPARE(f.Point(200, 3500), GoalColour);
    QCOMPARE(f.Label1[0].Caption(), countCaption(63));
}

QTEST_MAIN(TestReplay)
#include "tst_replay.moc"
