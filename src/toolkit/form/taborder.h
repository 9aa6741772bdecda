// Where Tab goes among the stops of a ring, worked out from where the stops stand alone, so that
// the order can be reasoned about, and tested, without a window.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

class TabOrder {
  public:
    // A place where Tab stops: a windowless label or a windowed control, and where its top-left
    // corner stands now (each kind in its own units: they are never compared with each other).
    struct Stop {
        bool label;
        float top, left;
    };

    // The stop that Tab (forward) or Shift+Tab goes to from stops[current], round again at either
    // end; from no stop, the first or the last. The ring is the labels, then the controls, each
    // as a page is read, top to bottom, then left to right; stops that stand level keep the order
    // given. None where there are no stops.
    static std::optional<std::size_t> next(const std::vector<Stop>& stops,
                                           std::optional<std::size_t> current, bool forward);
};
