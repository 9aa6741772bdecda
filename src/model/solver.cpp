// Breadth-first search for a shortest solution of the puzzle.
#include "solver.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

namespace {

constexpr std::uint32_t NoParent = UINT32_MAX;

struct Node {
    Board board;
    std::uint32_t parent;
    Move move;
};

} // namespace

Solver::Solver(const Board& start) : start_(start) {
    // The queue doubles as the visited list: each node keeps the board as actually reached,
    // so following parent links replays real piece indices even though alike pieces share keys.
    std::vector<Node> nodes;
    std::unordered_set<std::uint64_t> seen;
    nodes.push_back({start, NoParent, {}});
    seen.insert(start.key());

    std::uint32_t goal = start.isSolved() ? 0 : NoParent;
    for (std::uint32_t current = 0; current < nodes.size(); ++current) {
        for (const auto& [move, next] : nodes[current].board.moves()) {
            if (!seen.insert(next.key()).second) continue;
            nodes.push_back({next, current, move});
            if (goal == NoParent && next.isSolved())
                goal = static_cast<std::uint32_t>(nodes.size() - 1);
        }
    }
    statesReached_ = nodes.size();

    if (goal == NoParent) return;
    for (std::uint32_t node = goal; nodes[node].parent != NoParent; node = nodes[node].parent)
        solution_.push_back(nodes[node].move);
    std::reverse(solution_.begin(), solution_.end());
}
