// Where Tab goes among the stops of a ring, from where the stops stand.
#include "taborder.h"

#include <algorithm>
#include <numeric>
#include <tuple>

std::optional<std::size_t> TabOrder::next(const std::vector<Stop>& stops,
                                          std::optional<std::size_t> current, bool forward) {
    if (stops.empty()) return std::nullopt;
    std::vector<std::size_t> ring(stops.size());
    std::iota(ring.begin(), ring.end(), 0);
    // Stops move, so their order is taken from where they stand now.
    std::stable_sort(ring.begin(), ring.end(), [&](std::size_t a, std::size_t b) {
        return std::tuple(!stops[a].label, stops[a].top, stops[a].left) <
               std::tuple(!stops[b].label, stops[b].top, stops[b].left);
    });
    const auto at = current ? std::find(ring.begin(), ring.end(), *current) : ring.end();
    if (at == ring.end()) return forward ? ring.front() : ring.back();
    const std::size_t n = ring.size(), i = static_cast<std::size_t>(at - ring.begin());
    return ring[(i + (forward ? 1 : n - 1)) % n];
}
