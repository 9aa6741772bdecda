// Tests of the board model, the shortest-solution search and the quervalsk-solve tool.
#include "board.h"
#include "solver.h"
#include "storedsolution.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

struct CommandResult {
    int status;
    std::string output;
};

// Runs a shell command and returns its exit status and whatever it wrote to standard output.
CommandResult runCommand(const std::string& command) {
    CommandResult result{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    char buffer[4096];
    std::size_t count;
    while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.output.append(buffer, count);
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string solveCommand(const std::string& arguments) {
    return std::string("'") + QUERVALSK_SOLVE_PATH + "' " + arguments;
}

struct SingleMoveCase {
    int piece;
    Direction direction;
    int cells;
    int column;
    int row;
};

class HomeMoveTest : public testing::TestWithParam<SingleMoveCase> {};

} // namespace

TEST(SolverTest, ShortestSolutionIsLegalAndReachesGoal) {
    const Solver solver;
    ASSERT_TRUE(solver.solved());
    EXPECT_EQ(solver.minimumMoves(), 63);
    EXPECT_EQ(solver.statesReached(), 1320u);

    Board board = Board::home();
    for (const Move& move : solver.solution()) {
        EXPECT_GE(move.cells, 1);
        EXPECT_EQ(board.move(move.piece, move.direction), move.cells);
        // A move always slides until blocked, so the piece cannot go any further that way.
        EXPECT_EQ(board.slideDistance(move.piece, move.direction), 0);
    }
    EXPECT_TRUE(board.isSolved());
    EXPECT_EQ(board.column(0), 0);
    EXPECT_EQ(board.row(0), 3);
}

TEST(SolverTest, StoredFixtureMatchesSolution) {
    // The stored solution is read as the game's tests read it; a bad line throws, and fails.
    EXPECT_EQ(loadSolution(SOLUTION_FIXTURE_PATH), Solver().solution());
}

// Every board that the game can reach from the start, one of each set that differ only by alike
// pieces swapped, as the game's own moves reach them.
std::vector<Board> reachableBoards() {
    std::vector<Board> boards{Board::home()};
    std::map<std::uint64_t, bool> seen{{Board::home().key(), true}};
    for (std::size_t i = 0; i < boards.size(); ++i)
        for (int piece = 0; piece < Board::PieceCount; ++piece)
            for (int d = 0; d < 4; ++d) {
                Board next = boards[i];
                if (next.move(piece, static_cast<Direction>(d)) &&
                    seen.emplace(next.key(), true).second)
                    boards.push_back(next);
            }
    return boards;
}

TEST(HintTest, EveryBoardHasAShortestWayThatItsFirstMoveKeeps) {
    // The hint from a board is the first move of the search's way and the number of its moves.
    const std::vector<Board> boards = reachableBoards();
    ASSERT_EQ(boards.size(), 1320u);
    std::map<std::uint64_t, int> announced;
    std::map<std::uint64_t, Move> hints;
    for (const Board& board : boards) {
        const Solver solver(board);
        ASSERT_TRUE(solver.solved());
        announced[board.key()] = solver.minimumMoves();
        if (!solver.solution().empty()) hints[board.key()] = solver.solution().front();
    }
    for (const Board& board : boards) {
        const int left = announced.at(board.key());
        EXPECT_EQ(left == 0, board.isSolved());
        if (left == 0) continue;
        // Following the hint leaves one move fewer, so the hints lead to the goal in exactly
        // the number that the first announced.
        Board next = board;
        const Move hint = hints.at(board.key());
        ASSERT_EQ(next.move(hint.piece, hint.direction), hint.cells);
        EXPECT_EQ(announced.at(next.key()), left - 1);
        // And no move does better: every board one move away has at least one fewer left, so
        // the number is the least there is.
        int best = left;
        for (const auto& [move, other] : board.moves())
            best = std::min(best, announced.at(other.key()) + 1);
        EXPECT_EQ(best, left);
    }
}

TEST(HintTest, BoardReadFromCellsIsTheBoardThatStandsThere) {
    Board moved = Board::home();
    moved.move(2, Direction::Right);
    std::array<Cell, Board::PieceCount> cells;
    for (int piece = 0; piece < Board::PieceCount; ++piece)
        cells[piece] = {moved.column(piece), moved.row(piece)};
    EXPECT_EQ(Board::at(cells), moved);
    EXPECT_EQ(moved.pieceAt(3, 2), 2);
    EXPECT_EQ(moved.pieceAt(1, 2), -1);
    EXPECT_EQ(moved.pieceAt(4, 0), -1);
}

TEST_P(HomeMoveTest, SlidesAsFarAsItCan) {
    const SingleMoveCase& c = GetParam();
    Board board = Board::home();
    EXPECT_EQ(board.move(c.piece, c.direction), c.cells);
    EXPECT_EQ(board.column(c.piece), c.column);
    EXPECT_EQ(board.row(c.piece), c.row);
}

INSTANTIATE_TEST_SUITE_P(FromHome, HomeMoveTest,
                         testing::Values(SingleMoveCase{2, Direction::Right, 2, 3, 2},
                                         SingleMoveCase{3, Direction::Down, 1, 2, 2},
                                         SingleMoveCase{5, Direction::Up, 1, 2, 2},
                                         SingleMoveCase{1, Direction::Right, 0, 0, 2},
                                         SingleMoveCase{0, Direction::Left, 0, 0, 0},
                                         SingleMoveCase{0, Direction::Right, 0, 0, 0},
                                         SingleMoveCase{0, Direction::Up, 0, 0, 0},
                                         SingleMoveCase{0, Direction::Down, 0, 0, 0},
                                         SingleMoveCase{8, Direction::Up, 0, 1, 3}),
                         [](const testing::TestParamInfo<SingleMoveCase>& info) {
                             return "piece" + std::to_string(info.param.piece) + "_" +
                                    std::string(directionName(info.param.direction));
                         });

TEST(SolveToolTest, RejectsBadArgumentWithUsage) {
    const CommandResult result = runCommand(solveCommand("--bogus 2>&1 >/dev/null"));
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.output.rfind("usage:", 0), 0u) << result.output;
}

TEST(SolveToolTest, PrintsJson) {
    const CommandResult result = runCommand(solveCommand("--json"));
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.output.find("\"moves\":63"), std::string::npos) << result.output;
}
