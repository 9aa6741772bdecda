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
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const char* why) {
    std::fprintf(stderr, "slidelatency: %s\n", why);
    std::exit(1);
}

bool overlaps(const xcb_rectangle_t& a, const xcb_rectangle_t& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// The X display, every drawing on it reported as a rectangle, with no window manager.
class Display {
  public:
    Display() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_)) fail("cannot open the display");
        const xcb_query_extension_reply_t* damage =
            xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!damage || !damage->present) fail("the X server has no DAMAGE extension");
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        std::free(xcb_damage_query_version_reply(
            connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        // New top-level windows and their places are reported on the root window, and so is
        // drawing into any window on it.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_damage_create(connection_, xcb_generate_id(connection_), root_,
                          XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        drain();
    }
    ~Display() { xcb_disconnect(connection_); }

    // Launches a program and waits until its window is mapped and drawn into; its place on the
    // screen.
    xcb_rectangle_t launch(const char* program, pid_t& pid) {
        drain();
        char* argv[] = {const_cast<char*>(program), nullptr};
        if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0)
            fail("cannot start a program");
        std::map<xcb_window_t, xcb_rectangle_t> places;
        xcb_window_t window = XCB_NONE;
        xcb_rectangle_t place{};
        const bool shown = wait(std::chrono::seconds(10), [&](xcb_generic_event_t* event) {
            switch (event->response_type & 0x7F) {
            case XCB_CREATE_NOTIFY: {
                const auto* e = reinterpret_cast<xcb_create_notify_event_t*>(event);
                if (e->parent == root_) places[e->window] = {e->x, e->y, e->width, e->height};
                return false;
            }
            case XCB_CONFIGURE_NOTIFY: {
                const auto* e = reinterpret_cast<xcb_configure_notify_event_t*>(event);
                if (places.count(e->window)) places[e->window] = {e->x, e->y, e->width, e->height};
                if (e->window == window) place = places[window];
                return false;
            }
            case XCB_MAP_NOTIFY: {
                const auto* e = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (window == XCB_NONE && places.count(e->window)) {
                    window = e->window;
                    place = places[window];
                }
                return false;
            }
            }
            return window != XCB_NONE && damagedIn(event, place);
        });
        if (!shown) fail("a program showed no window or didn't paint it");
        settle();
        windows_.push_back(window);
        return place;
    }

    // Brings a window to the top and lets it draw what that uncovered.
    void raise(std::size_t index) {
        const uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(connection_, windows_.at(index), XCB_CONFIG_WINDOW_STACK_MODE, &above);
        xcb_flush(connection_);
        settle();
    }

    // Presses at one point on the screen, waits for the window to draw what the press brings,
    // then moves the pointer to another: the seconds until the place is first drawn into, and
    // until the last drawing before it rests, which is when every pixel of the move shows.
    struct Drawn {
        double first, last;
    };
    Drawn drag(int x, int y, int toX, const xcb_rectangle_t& place) {
        fake(XCB_MOTION_NOTIFY, 0, x, y);
        settle();
        fake(XCB_BUTTON_PRESS, 1, 0, 0);
        settle();
        const auto start = Clock::now();
        fake(XCB_MOTION_NOTIFY, 0, toX, y);
        const auto damaged = [&](xcb_generic_event_t* event) { return damagedIn(event, place); };
        if (!wait(std::chrono::seconds(2), damaged)) fail("a drag drew nothing in the window");
        const auto first = Clock::now();
        auto last = first;
        while (wait(std::chrono::milliseconds(60), damaged))
            last = Clock::now();
        fake(XCB_BUTTON_RELEASE, 1, 0, 0);
        settle();
        return {std::chrono::duration<double>(first - start).count(),
                std::chrono::duration<double>(last - start).count()};
    }

  private:
    void fake(uint8_t type, uint8_t detail, int x, int y) {
        xcb_test_fake_input(connection_, type, detail, XCB_CURRENT_TIME, root_, int16_t(x),
                            int16_t(y), 0);
        xcb_flush(connection_);
    }

    bool damagedIn(xcb_generic_event_t* event, const xcb_rectangle_t& place) const {
        return event->response_type == damageEvent_ &&
               overlaps(reinterpret_cast<xcb_damage_notify_event_t*>(event)->area, place);
    }

    // Drops every event that has come, once the server has answered all that was sent.
    void drain() {
        std::free(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
            std::free(event);
    }

    // Waits until nothing has been drawn for a while.
    void settle() {
        drain();
        while (wait(std::chrono::milliseconds(60), [](xcb_generic_event_t*) { return true; })) {
        }
    }

    // Hands every event to `done` until it says so; false if the time passes first. The clock
    // is read as soon as the event arrives: the wait blocks on the connection, not on a timer.
    template <typename Done> bool wait(Clock::duration timeout, Done done) {
        const auto deadline = Clock::now() + timeout;
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                const bool finished = done(event);
                std::free(event);
                if (finished) return true;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) return false;
            pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&fd, 1, static_cast<int>(left.count()) + 1);
            if (xcb_connection_has_error(connection_)) fail("the display went away");
        }
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_NONE;
    uint8_t damageEvent_ = 0;
    std::vector<xcb_window_t> windows_;
};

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

    Display display;
    std::vector<pid_t> pids(programs);
    std::vector<xcb_rectangle_t> places(programs);
    for (int p = 0; p < programs; ++p)
        places[p] = display.launch(argv[first + p], pids[p]);

    std::vector<std::vector<double>> firsts(programs), lasts(programs);
    for (int i = 0; i < runs; ++i) {
        // Every second drag goes back.
        const double from = i % 2 ? x2 : x1, to = i % 2 ? x2 - dx : x1 + dx;
        for (int turn = 0; turn < programs; ++turn) {
            // The turns go forward and back every two rounds, a drag each way: whichever
            // program comes first in a round is measured a little quicker.
            const int p = i / 2 % 2 ? programs - 1 - turn : turn;
            const xcb_rectangle_t& place = places[p];
            display.raise(p);
            const auto drawn = display.drag(place.x + static_cast<int>(from * scale),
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
