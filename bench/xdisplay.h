// The X display as the benchmarks watch it: programs launched onto it, every drawing on it
// reported as a rectangle, and the pointer driven through XTest, with no window manager.
#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <functional>
#include <optional>
#include <sys/types.h>

class XDisplay {
  public:
    using Clock = std::chrono::steady_clock;

    // A program's window as it first showed: where it stands, and the seconds from the
    // program's start to its mapping and to the first drawing into it.
    struct Shown {
        xcb_window_t window = XCB_NONE;
        xcb_rectangle_t place{};
        double mapped = 0;
        double painted = 0;
    };

    // Opens the display named by DISPLAY; `tool` names the benchmark in what it prints as it
    // gives up.
    explicit XDisplay(const char* tool);
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    // Starts the program and waits until its window is mapped and drawn into; nothing if the
    // program could not start, or showed no window or drew nothing into it in time.
    std::optional<Shown> launch(const char* program, pid_t& pid, Clock::duration timeout);

    // Brings a window to the top and lets it draw what that uncovered.
    void raise(xcb_window_t window);

    // Moves the pointer, or presses or releases a button, as a person would.
    void fake(uint8_t type, uint8_t detail, int x, int y);

    // Whether an event reports drawing, and where; whether that drawing touches a place.
    bool damaged(const xcb_generic_event_t* event) const;
    static xcb_rectangle_t damagedArea(const xcb_generic_event_t* event);
    bool damagedIn(const xcb_generic_event_t* event, const xcb_rectangle_t& place) const;

    // Drops every event that has come, once the server has answered all that was sent.
    void drain();

    // Waits until nothing has been drawn for a while.
    void settle();

    // Hands every event to `done` until it says so; false if the time passes first. The clock
    // is read as soon as the event arrives: the wait blocks on the connection, not on a timer.
    bool wait(Clock::duration timeout, const std::function<bool(const xcb_generic_event_t*)>& done);

    [[noreturn]] void fail(const char* why) const;

  private:
    const char* tool_;
    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_NONE;
    uint8_t damageEvent_ = 0;
};
