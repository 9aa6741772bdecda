// Starts programs side by side on the X display and measures, again and again, how long each takes
// from a pointer move that drags something to the change of its window's pixels. The
// programs take turns, one drag each, so that a slow spell of the machine hits them alike.
//
// usage: slidelatency RUNS Y X1 X2 DX PROGRAM...
//
// A drag presses at (X1, Y) in the window, in logical pixels, waits until the window has drawn
// whatever the press brings, then moves the pointer DX to the right and times the first drawing
// and the last before the window rests; the next drag of the same program presses at (X2, Y),
// where what was dragged has gone, and moves DX back to the left. QT_SCALE_FACTOR, which the
// programs inherit, scales the points to the screen's pixels.
#include "xdisplay.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sys/wait.h>
#include <vector>

namespace {

using Clock = XDisplay::Clock;

// Presses at one point on the screen, waits for the window to draw what the press brings, then
// moves the pointer to another: the seconds until the place is first drawn into, and until the
// last drawing before it rests, which is when every pixel of the move shows.
struct Drawn {
    double first, last;
};
Drawn drag(XDisplay& display, int x, int y, int toX, const xcb_rectangle_t& place) {
    display.fake(XCB_MOTION_NOTIFY, 0, x, y);
    display.settle();
    display.fake(XCB_BUTTON_PRESS, 1, 0, 0);
    display.settle();
    const auto start = Clock::now();
    display.fake(XCB_MOTION_NOTIFY, 0, toX, y);
    const auto damaged = [&](const xcb_generic_event_t* event) {
        return display.damagedIn(event, place);
    };
    if (!display.wait(std::chrono::seconds(2), damaged))
        display.fail("a drag drew nothing in the window");
    const auto first = Clock::now();
    auto last = first;
    while (display.wait(std::chrono::milliseconds(60), damaged))
        last = Clock::now();
    display.fake(XCB_BUTTON_RELEASE, 1, 0, 0);
    display.settle();
    return {std::chrono::duration<double>(first - start).count(),
            std::chrono::duration<double>(last - start).count()};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 7) {
        std::fprintf(stderr, "usage: %s RUNS Y X1 X2 DX PROGRAM...\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const double y = std::atof(argv[2]), x1 = std::atof(argv[3]), x2 = std::atof(argv[4]),
                 dx = std::atof(argv[5]);
    const char* scaleFactor = std::getenv("QT_SCALE_FACTOR");
    const double scale = scaleFactor ? std::atof(scaleFactor) : 1.0;
    const int first = 6, programs = argc - first;

    XDisplay display("slidelatency");
    std::vector<pid_t> pids(programs);
    std::vector<xcb_rectangle_t> places(programs);
    std::vector<xcb_window_t> windows(programs);
    for (int p = 0; p < programs; ++p) {
        const std::optional<XDisplay::Shown> shown =
            display.launch(argv[first + p], pids[p], std::chrono::seconds(10));
        if (!shown) display.fail("a program didn't start, showed no window or didn't paint it");
        display.settle();
        places[p] = shown->place;
        windows[p] = shown->window;
    }

    std::vector<std::vector<double>> firsts(programs), lasts(programs);
    for (int i = 0; i < runs; ++i) {
        // Every second drag goes back.
        const double from = i % 2 ? x2 : x1, to = i % 2 ? x2 - dx : x1 + dx;
        for (int turn = 0; turn < programs; ++turn) {
            // The turns go forward and back every two rounds, a drag each way: whichever
            // program comes first in a round is measured a little quicker.
            const int p = i / 2 % 2 ? programs - 1 - turn : turn;
            const xcb_rectangle_t& place = places[p];
            display.raise(windows[p]);
            const auto drawn = drag(display, place.x + static_cast<int>(from * scale),
                                    place.y + static_cast<int>(y * scale),
                                    place.x + static_cast<int>(to * scale), place);
            firsts[p].push_back(drawn.first);
            lasts[p].push_back(drawn.last);
        }
    }
    for (int p = 0; p < programs; ++p) {
        kill(pids[p], SIGTERM);
        waitpid(pids[p], nullptr, 0);
    }
    // One line a program: the medians from the move to the first drawing and to the last.
    for (int p = 0; p < programs; ++p)
        std::printf("%s\t%.3f ms\t%.3f ms\n", argv[first + p], 1000 * median(firsts[p]),
                    1000 * median(lasts[p]));
    return 0;
}
