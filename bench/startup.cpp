// Starts programs on the X display again and again and measures how long each takes until its
// window is mapped and first painted, and how much memory it peaks at; with --click, the time
// from a click in the window to an area of it painted; with --batch, a program's wall time.
#include "xdisplay.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = XDisplay::Clock;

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

// Clicks at a point of the window once it is idle and waits until the area is painted: the
// seconds that took, in the run.
bool clickAndWait(XDisplay& display, const xcb_rectangle_t& place, const Click& click, Run& run) {
    // The pointer goes there first, and the button's hover look is drawn before the clock
    // starts.
    display.fake(XCB_MOTION_NOTIFY, 0, place.x + click.x, place.y + click.y);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    display.drain();
    const auto start = Clock::now();
    display.fake(XCB_BUTTON_PRESS, 1, 0, 0);
    display.fake(XCB_BUTTON_RELEASE, 1, 0, 0);
    // The rectangles drawn since, added up in window coordinates.
    int left = INT16_MAX, top = INT16_MAX, right = INT16_MIN, bottom = INT16_MIN;
    const auto painted = [&](const xcb_generic_event_t* event) {
        if (!display.damaged(event)) return false;
        const xcb_rectangle_t area = XDisplay::damagedArea(event);
        left = std::min(left, area.x - place.x);
        top = std::min(top, area.y - place.y);
        right = std::max(right, area.x + area.width - place.x);
        bottom = std::max(bottom, area.y + area.height - place.y);
        run.clicked = since(start);
        return true;
    };
    const xcb_rectangle_t& until = click.until;
    if (!display.wait(std::chrono::seconds(5), [&](const xcb_generic_event_t* event) {
            return painted(event) && left <= until.x && top <= until.y &&
                   right >= until.x + until.width && bottom >= until.y + until.height;
        }))
        return false;
    // Qt sends a frame as several rectangles; the area is painted when the last has come.
    while (display.wait(std::chrono::milliseconds(20), painted)) {
    }
    return true;
}

// Launches the program and waits for its window to map and then be drawn into; with a click,
// clicks there once the window is idle and waits for the area to be painted.
bool measure(XDisplay& display, const char* program, const std::optional<Click>& click, Run& run) {
    pid_t pid = -1;
    const std::optional<XDisplay::Shown> shown =
        display.launch(program, pid, std::chrono::seconds(5));
    if (shown) {
        run.mapped = shown->mapped;
        run.painted = shown->painted;
    }
    // Let the first frame settle before the peak is taken or the window clicked.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    bool ok = shown.has_value();
    if (ok && click) ok = clickAndWait(display, shown->place, *click, run);
    if (pid > 0) {
        kill(pid, SIGTERM);
        run.peakKiB = reap(pid);
    }
    return ok;
}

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

    XDisplay display("startup");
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
                ok = measure(display, program, click, run);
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
