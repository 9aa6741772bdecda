// How long the game takes to handle a slide, end to end through the real window, and a probe.
#include "application.h"
#include "boardnumbers.h"
#include "gamefixture.h"
#include "storedsolution.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// The window's next frame, as the event loop paints it: only what the slide left to repaint.
void paintPending() {
    QApplication::processEvents();
}

// Press, the move event that slides piece 2 two cells, release, and the repaint; then the same
// back, so that every iteration starts from the home layout.
void BM_SlideEndToEnd(benchmark::State& state) {
    GameFixture game;
    for (auto _ : state) {
        game.drag(2, 600, 0);
        paintPending();
        game.drag(2, -600, 0);
        paintPending();
    }
    if (game.form.Label1[2].Left() != 1200) state.SkipWithError("piece 2 did not come home");
    state.SetItemsProcessed(2 * state.iterations());
    state.counters["per_slide"] = benchmark::Counter(
        2 * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SlideEndToEnd)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

// The whole shortest solution, one drag per move; a new game between rounds is not timed.
void BM_Replay63(benchmark::State& state) {
    const std::vector<Move> moves = loadSolution(SOLUTION_FIXTURE_PATH);
    GameFixture game;
    for (auto _ : state) {
        for (const Move& move : moves) {
            playMove(game, move);
            paintPending();
        }
        state.PauseTiming();
        if (game.form.Label1[0].BackColor() != GoalColour)
            state.SkipWithError("the replay did not reach the goal");
        game.form.Command2_Click();
        state.ResumeTiming();
    }
    state.counters["per_slide"] =
        benchmark::Counter(static_cast<double>(moves.size() * state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Replay63)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

// What a screen reader hears of every piece once a piece has moved: the ways each can slide and
// the free cells, read off a board that has just changed, so the first probe repaints.
void BM_DescriptionsAfterAMove(benchmark::State& state) {
    GameFixture game;
    Label& piece = game.form.Label1[2];
    const float home = piece.Left();
    for (auto _ : state) {
        piece.SetLeft(piece.Left() == home ? cellLeft(3) : home);
        for (short i = 0; i < game.form.Label1.Count(); ++i)
            benchmark::DoNotOptimize(game.play.Label1_AccessibleDescription(i));
    }
    state.counters["per_board"] =
        benchmark::Counter(static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DescriptionsAfterAMove)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// A probe of a surface that has not changed since the last one.
void BM_PointUnchanged(benchmark::State& state) {
    GameFixture game;
    for (auto _ : state)
        benchmark::DoNotOptimize(game.form.Point(3000, 2700));
}
BENCHMARK(BM_PointUnchanged);

// A probe right after a piece moved, which repaints the surface it reads where the piece was
// and where it is.
void BM_PointAfterMove(benchmark::State& state) {
    GameFixture game;
    Label& piece = game.form.Label1[2];
    float left = 1200;
    for (auto _ : state) {
        left = left == 1200 ? 2280 : 1200;
        piece.Move(left, 2280);
        benchmark::DoNotOptimize(game.form.Point(3000, 2700));
    }
}
BENCHMARK(BM_PointAfterMove)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ApplyClassicLook();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
