// Starts programs on the X display again and again and measures how long each takes until its
// window maps, and how much memory it peaks at; with --batch, a program's wall time instead.
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double seconds;
    long peakKiB;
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

// Waits for a new top-level window to map; false if none did within five seconds.
bool waitForMap(xcb_connection_t* connection) {
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (Clock::now() < deadline) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const bool mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY;
            std::free(event);
            if (mapped) return true;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
}

bool windowRun(xcb_connection_t* connection, const char* program, Run& run) {
    const auto start = Clock::now();
    const pid_t pid = launch(program);
    if (pid < 0) return false;
    const bool mapped = waitForMap(connection);
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // Let the first paint finish before the peak is taken.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(pid, SIGTERM);
    run.peakKiB = reap(pid);
    return mapped;
}

Run batchRun(const char* program) {
    const auto start = Clock::now();
    const pid_t pid = launch(program);
    if (pid < 0) {
        std::fprintf(stderr, "startup: cannot start %s\n", program);
        std::exit(1);
    }
    const long peak = reap(pid);
    return {std::chrono::duration<double>(Clock::now() - start).count(), peak};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM... | %s --batch RUNS PROGRAM\n", argv[0],
                     argv[0]);
        return 2;
    }
    if (std::strcmp(argv[1], "--batch") == 0) {
        std::vector<double> times;
        long peak = 0;
        for (int i = 0; i < std::atoi(argv[2]); ++i) {
            const Run run = batchRun(argv[3]);
            times.push_back(run.seconds);
            peak = std::max(peak, run.peakKiB);
        }
        std::printf("%s\t%.1f ms\t%.1f MB\n", argv[3], 1000 * median(times), peak / 1024.0);
        return 0;
    }

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "startup: cannot open the display\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const int runs = std::atoi(argv[1]);
    const int programs = argc - 2;
    std::vector<std::vector<double>> times(programs);
    std::vector<long> peaks(programs, 0);
    // Alternate the programs so that a slow spell of the machine hits them alike.
    for (int i = 0; i < runs; ++i) {
        for (int p = 0; p < programs; ++p) {
            Run run{};
            // The X server now and then refuses a client that comes right after another left.
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            if (!windowRun(connection, argv[p + 2], run)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                if (!windowRun(connection, argv[p + 2], run)) {
                    std::fprintf(stderr, "startup: %s showed no window\n", argv[p + 2]);
                    return 1;
                }
            }
            times[p].push_back(run.seconds);
            peaks[p] = std::max(peaks[p], run.peakKiB);
        }
    }
    for (int p = 0; p < programs; ++p)
        std::printf("%s\t%.1f ms\t%.1f MB\n", argv[p + 2], 1000 * median(times[p]),
                    peaks[p] / 1024.0);
    xcb_disconnect(connection);
    return 0;
}
