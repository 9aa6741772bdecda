// The X display as the benchmarks watch it: launching, drawing reported, the pointer driven.
#include "xdisplay.h"

#include <xcb/damage.h>
#include <xcb/xtest.h>

#include <poll.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <spawn.h>

extern char** environ;

namespace {

double since(XDisplay::Clock::time_point start) {
    return std::chrono::duration<double>(XDisplay::Clock::now() - start).count();
}

bool overlaps(const xcb_rectangle_t& a, const xcb_rectangle_t& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

} // namespace

XDisplay::XDisplay(const char* tool) : tool_(tool), connection_(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(connection_)) fail("cannot open the display");
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    if (!damage || !damage->present) fail("the X server has no DAMAGE extension");
    damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
    std::free(xcb_damage_query_version_reply(connection_,
                                             xcb_damage_query_version(connection_, 1, 1), nullptr));
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    // New top-level windows, their places and their mapping are reported on the root window,
    // and so is drawing into any window on it: a watch on each new window instead would miss a
    // window that Qt maps before the watch is set up.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_damage_create(connection_, xcb_generate_id(connection_), root_,
                      XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    drain();
}

XDisplay::~XDisplay() {
    xcb_disconnect(connection_);
}

std::optional<XDisplay::Shown> XDisplay::launch(const char* program, pid_t& pid,
                                                Clock::duration timeout) {
    drain();
    const auto start = Clock::now();
    char* argv[] = {const_cast<char*>(program), nullptr};
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) return std::nullopt;
    std::map<xcb_window_t, xcb_rectangle_t> places;
    Shown shown;
    const bool drawn = wait(timeout, [&](const xcb_generic_event_t* event) {
        switch (event->response_type & 0x7F) {
        case XCB_CREATE_NOTIFY: {
            const auto* e = reinterpret_cast<const xcb_create_notify_event_t*>(event);
            if (e->parent == root_) places[e->window] = {e->x, e->y, e->width, e->height};
            return false;
        }
        case XCB_CONFIGURE_NOTIFY: {
            const auto* e = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
            if (places.count(e->window)) places[e->window] = {e->x, e->y, e->width, e->height};
            if (e->window == shown.window) shown.place = places[shown.window];
            return false;
        }
        case XCB_MAP_NOTIFY: {
            const auto* e = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            if (shown.window == XCB_NONE && places.count(e->window)) {
                shown.window = e->window;
                shown.place = places[shown.window];
                shown.mapped = since(start);
            }
            return false;
        }
        }
        // The server draws nothing into a newly mapped Qt window itself: its background is
        // none, so the first drawing there is Qt's.
        if (shown.window == XCB_NONE || !damagedIn(event, shown.place)) return false;
        shown.painted = since(start);
        return true;
    });
    if (!drawn) return std::nullopt;
    return shown;
}

void XDisplay::raise(xcb_window_t window) {
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(connection_, window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    xcb_flush(connection_);
    settle();
}

void XDisplay::fake(uint8_t type, uint8_t detail, int x, int y) {
    xcb_test_fake_input(connection_, type, detail, XCB_CURRENT_TIME, root_, int16_t(x), int16_t(y),
                        0);
    xcb_flush(connection_);
}

bool XDisplay::damaged(const xcb_generic_event_t* event) const {
    return event->response_type == damageEvent_;
}

xcb_rectangle_t XDisplay::damagedArea(const xcb_generic_event_t* event) {
    return reinterpret_cast<const xcb_damage_notify_event_t*>(event)->area;
}

bool XDisplay::damagedIn(const xcb_generic_event_t* event, const xcb_rectangle_t& place) const {
    return damaged(event) && overlaps(damagedArea(event), place);
}

void XDisplay::drain() {
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
        std::free(event);
}

void XDisplay::settle() {
    drain();
    while (wait(std::chrono::milliseconds(60), [](const xcb_generic_event_t*) { return true; })) {
    }
}

bool XDisplay::wait(Clock::duration timeout,
                    const std::function<bool(const xcb_generic_event_t*)>& done) {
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

void XDisplay::fail(const char* why) const {
    std::fprintf(stderr, "%s: %s\n", tool_, why);
    std::exit(1);
}
