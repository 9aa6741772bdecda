// Starts programs on the X display again and again and measures how long each takes until its
// window is mapped and first painted, and how much memory it peaks at; with --click, the time
// from a click in the window to an area of it painted; with --batch, a program's wall time.
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

struct Run {
    double mapped = 0;  // seconds from exec to the window mapped
    double painted = 0; // seconds from exec to the first drawing into it
    double clicked = 0; // seconds from the click to the watched area painted
    long peakKiB = 0;
};

// Where to click, in window coordinates, and the area whose painting ends the measure.
struct Click {
    int x, y;
    xcb_rectangle_t until;
};

pid_t launch(const char* program) {
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>(program), nullptr};
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) return -1;
    return pid;
}

long reap(pid_t pid) {
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    return usage.ru_maxrss;
}

// Whatever is drawn on the screen, the rectangles reported one by one, without a window manager.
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
        // New top-level windows, their places and their mapping are reported on the root
        // window, and so is drawing into any window on it: a watch on each new window instead
        // would miss a window that Qt maps before the watch is set up.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_damage_create(connection_, xcb_generate_id(connection_), root_,
                          XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        drain();
    }
    ~Display() { xcb_disconnect(connection_); }

    // Launches the program and waits for its window to map and then be drawn into; with a click,
    // clicks there once the window is idle and waits for the area to be painted.
    bool run(const char* program, const std::optional<Click>& click, Run& run) {
        drain();
        const auto start = Clock::now();
        const pid_t pid = launch(program);
        if (pid < 0) return false;
        std::map<xcb_window_t, xcb_rectangle_t> places;
        xcb_window_t window = XCB_NONE;
        xcb_rectangle_t place{};
        bool ok = wait([&](xcb_generic_event_t* event) {
            switch (event->response_type & 0x7F) {
            case XCB_CREATE_NOTIFY: {
                const auto* create = reinterpret_cast<xcb_create_notify_event_t*>(event);
                if (create->parent == root_)
                    places[create->window] = {create->x, create->y, create->width, create->height};
                return false;
            }
            case XCB_CONFIGURE_NOTIFY: {
                const auto* configure = reinterpret_cast<xcb_configure_notify_event_t*>(event);
                if (places.count(configure->window))
                    places[configure->window] = {configure->x, configure->y, configure->width,
                                                 configure->height};
                return false;
            }
            case XCB_MAP_NOTIFY: {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (window == XCB_NONE && places.count(map->window)) {
                    window = map->window;
                    place = places[window];
                    run.mapped = since(start);
                }
                return false;
            }
            }
            if (window == XCB_NONE || !damaged(event)) return false;
            // The server draws nothing into a newly mapped Qt window itself: its background is
            // none, so the first drawing there is Qt's.
            if (!overlaps(damagedArea(event), place)) return false;
            run.painted = since(start);
            return true;
        });
        // Let the first frame settle before the peak is taken or the window clicked.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        if (ok && click) ok = clickAndWait(place, *click, run);
        kill(pid, SIGTERM);
        run.peakKiB = reap(pid);
        return ok;
    }

  private:
    [[noreturn]] static void fail(const char* why) {
        std::fprintf(stderr, "startup: %s\n", why);
        std::exit(1);
    }

    static bool overlaps(const xcb_rectangle_t& a, const xcb_rectangle_t& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
               b.y < a.y + a.height;
    }

    bool damaged(xcb_generic_event_t* event) const { return event->response_type == damageEvent_; }
    static xcb_rectangle_t damagedArea(xcb_generic_event_t* event) {
        return reinterpret_cast<xcb_damage_notify_event_t*>(event)->area;
    }

    // Drops every event that has come, once the server has answered all that was sent.
    void drain() {
        std::free(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
            std::free(event);
    }

    // Hands every event to `done` until it says so; false if the time passes first.
    template <typename Done>
    bool wait(Done done, Clock::duration timeout = std::chrono::seconds(5)) {
        const auto deadline = Clock::now() + timeout;
        while (Clock::now() < deadline) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                const bool finished = done(event);
                std::free(event);
                if (finished) return true;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        return false;
    }

    bool clickAndWait(const xcb_rectangle_t& place, const Click& click, Run& run) {
        // The pointer goes there first, and the button's hover look is drawn before the clock
        // starts.
        xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_,
                            int16_t(place.x + click.x), int16_t(place.y + click.y), 0);
        xcb_flush(connection_);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        drain();
        const auto start = Clock::now();
        xcb_test_fake_input(connection_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, root_, 0, 0, 0);
        xcb_test_fake_input(connection_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, root_, 0, 0, 0);
        xcb_flush(connection_);
        // The rectangles drawn since, added up in window coordinates.
        int left = INT16_MAX, top = INT16_MAX, right = INT16_MIN, bottom = INT16_MIN;
        const auto painted = [&](xcb_generic_event_t* event) {
            if (!damaged(event)) return false;
            const xcb_rectangle_t area = damagedArea(event);
            left = std::min(left, area.x - place.x);
            top = std::min(top, area.y - place.y);
            right = std::max(right, area.x + area.width - place.x);
            bottom = std::max(bottom, area.y + area.height - place.y);
            run.clicked = since(start);
            return true;
        };
        const xcb_rectangle_t& until = click.until;
        if (!wait([&](xcb_generic_event_t* event) {
                return painted(event) && left <= until.x && top <= until.y &&
                       right >= until.x + until.width && bottom >= until.y + until.height;
            }))
            return false;
        // Qt sends a frame as several rectangles; the area is painted when the last has come.
        while (wait([&](xcb_generic_event_t* event) { return painted(event); },
                    std::chrono::milliseconds(20))) {
        }
        return true;
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_NONE;
    uint8_t damageEvent_ = 0;
};

Run batchRun(const char* program) {
    const auto start = Clock::now();
    const pid_t pid = launch(program);
    if (pid < 0) {
        std::fprintf(stderr, "startup: cannot start %s\n", program);
        std::exit(1);
    }
    const long peak = reap(pid);
    Run run;
    run.painted = since(start);
    run.peakKiB = peak;
    return run;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int usage(const char* self) {
    std::fprintf(stderr,
                 "usage: %s RUNS PROGRAM...\n"
                 "       %s --click X Y LEFT TOP WIDTH HEIGHT RUNS PROGRAM...\n"
                 "       %s --batch RUNS PROGRAM\n",
                 self, self, self);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage(argv[0]);
    if (std::strcmp(argv[1], "--batch") == 0) {
        std::vector<double> times;
        long peak = 0;
        for (int i = 0; i < std::atoi(argv[2]); ++i) {
            const Run run = batchRun(argv[3]);
            times.push_back(run.painted);
            peak = std::max(peak, run.peakKiB);
        }
        std::printf("%s\t%.1f ms\t%.1f MB\n", argv[3], 1000 * median(times), peak / 1024.0);
        return 0;
    }
    std::optional<Click> click;
    int first = 1;
    if (std::strcmp(argv[1], "--click") == 0) {
        if (argc < 10) return usage(argv[0]);
        const auto at = [&](int i) { return static_cast<int16_t>(std::atoi(argv[i])); };
        click = Click{at(2), at(3), {at(4), at(5), uint16_t(at(6)), uint16_t(at(7))}};
        first = 8;
    }

    Display display;
    const int runs = std::atoi(argv[first]);
    const int programs = argc - first - 1;
    std::vector<std::vector<double>> mapped(programs), painted(programs), clicked(programs);
    std::vector<long> peaks(programs, 0);
    // Alternate the programs so that a slow spell of the machine hits them alike.
    for (int i = 0; i < runs; ++i) {
        for (int p = 0; p < programs; ++p) {
            const char* program = argv[first + 1 + p];
            Run run;
            // The X server now and then refuses a client that comes right after another left.
            bool ok = false;
            for (int attempt = 0; attempt < 3 && !ok; ++attempt) {
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                ok = display.run(program, click, run);
            }
            if (!ok) {
                std::fprintf(stderr, "startup: %s showed no window or didn't paint it\n", program);
                return 1;
            }
            mapped[p].push_back(run.mapped);
            painted[p].push_back(run.painted);
            clicked[p].push_back(run.clicked);
            peaks[p] = std::max(peaks[p], run.peakKiB);
        }
    }
    // One line a program: the medians to mapped and painted (or of the click), and the peak.
    for (int p = 0; p < programs; ++p) {
        if (click)
            std::printf("%s\t%.1f ms\n", argv[first + 1 + p], 1000 * median(clicked[p]));
        else
            std::printf("%s\t%.1f ms\t%.1f ms\t%.1f MB\n", argv[first + 1 + p],
                        1000 * median(painted[p]), 1000 * median(mapped[p]), peaks[p] / 1024.0);
    }
    return 0;
}
