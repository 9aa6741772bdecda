// How long H takes and how much memory it asks for: the search from every board the game can
// reach, and the key through the real window from the board farthest from the goal.
#include "application.h"
#include "board.h"
#include "gamefixture.h"
#include "solver.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <unordered_set>
#include <vector>

namespace {

// The heap this program holds now and the most it has held since the last reset, in bytes.
std::atomic<std::size_t> heapNow{0}, heapPeak{0};

} // namespace

// Every allocation is counted with a header that remembers its size.
void* operator new(std::size_t size) {
    void* block = std::malloc(size + sizeof(std::max_align_t));
    if (!block) throw std::bad_alloc();
    *static_cast<std::size_t*>(block) = size;
    const std::size_t now = heapNow += size;
    std::size_t peak = heapPeak;
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
    }
    return static_cast<char*>(block) + sizeof(std::max_align_t);
}

void operator delete(void* pointer) noexcept {
    if (!pointer) return;
    void* block = static_cast<char*>(pointer) - sizeof(std::max_align_t);
    heapNow -= *static_cast<std::size_t*>(block);
    std::free(block);
}

void operator delete(void* pointer, std::size_t) noexcept {
    operator delete(pointer);
}

namespace {

// Every board that the game can reach from the start, alike pieces swapped counted once.
std::vector<Board> reachableBoards() {
    std::vector<Board> boards{Board::home()};
    std::unordered_set<std::uint64_t> seen{Board::home().key()};
    for (std::size_t i = 0; i < boards.size(); ++i)
        for (const auto& [move, next] : boards[i].moves())
            if (seen.insert(next.key()).second) boards.push_back(next);
    return boards;
}

// The board from which the goal lies farthest, and how many moves that is.
std::pair<Board, int> farthestBoard() {
    Board farthest = Board::home();
    int most = 0;
    for (const Board& board : reachableBoards()) {
        const int left = Solver(board).minimumMoves();
        if (left > most) {
            most = left;
            farthest = board;
        }
    }
    return {farthest, most};
}

// The search of one hint from every board in turn: the mean per hint, the slowest board's
// time, and the most heap that one search held above what was held before it.
void BM_HintFromEveryBoard(benchmark::State& state) {
    const std::vector<Board> boards = reachableBoards();
    // Each board's fastest search of the rounds, so that a round the machine was busy in
    // does not count as the board's own.
    std::vector<double> fastest(boards.size(), 1e9);
    std::size_t heap = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < boards.size(); ++i) {
            const std::size_t before = heapNow;
            heapPeak = before;
            const auto start = std::chrono::steady_clock::now();
            const Solver solver(boards[i]);
            benchmark::DoNotOptimize(solver.minimumMoves());
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            fastest[i] = std::min(fastest[i], took.count());
            heap = std::max(heap, heapPeak - before);
        }
    }
    state.counters["boards"] = static_cast<double>(boards.size());
    state.counters["per_hint"] =
        benchmark::Counter(static_cast<double>(boards.size() * state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["slowest"] = *std::max_element(fastest.begin(), fastest.end());
    state.counters["heap_bytes"] = static_cast<double>(heap);
    state.counters["most_moves_left"] = farthestBoard().second;
}
BENCHMARK(BM_HintFromEveryBoard)->Unit(benchmark::kMillisecond)->Iterations(5);

// H through the real window on the board farthest from the goal: the labels read into the
// model, the search, the focus, the tip and its paint.
void BM_HintKey(benchmark::State& state) {
    const Board farthest = farthestBoard().first;
    GameFixture game;
    std::array<QPoint, 9> cells;
    for (int piece = 0; piece < Board::PieceCount; ++piece)
        cells[piece] = QPoint(farthest.column(piece), farthest.row(piece));
    game.arrange(cells);
    QApplication::processEvents();
    for (auto _ : state) {
        game.key(Qt::Key_H);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_HintKey)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ApplyClassicLook();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
