// What an X11 window manager is told beyond what Qt says for us: keep the window off the taskbar,
// and move it from where the drag began.
#include "x11window.h"

#include <QGuiApplication>
#include <QPointF>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

namespace {

// The atoms of the names, asked for all at once so that the server answers in one round trip.
template <std::size_t N>
std::array<xcb_atom_t, N> atoms(xcb_connection_t* connection, const char* const (&names)[N]) {
    std::array<xcb_intern_atom_cookie_t, N> cookies;
    for (std::size_t i = 0; i < N; ++i)
        cookies[i] =
            xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(names[i])), names[i]);
    std::array<xcb_atom_t, N> result;
    for (std::size_t i = 0; i < N; ++i) {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection, cookies[i], nullptr), &std::free);
        result[i] = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    }
    return result;
}

std::vector<xcb_atom_t> atomList(xcb_connection_t* connection, xcb_window_t window,
                                 xcb_atom_t property) {
    const auto cookie = xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 1024);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply || reply->format != 32) return {};
    const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    return {data, data + xcb_get_property_value_length(reply.get()) / sizeof(xcb_atom_t)};
}

xcb_connection_t* x11Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen platform answers as X11 too, but without a connection.
    return x11 ? x11->connection() : nullptr;
}

// The root window of the X screen that the window is on, where the window manager listens. An
// X window keeps its root for life, so the server is asked once per window.
xcb_window_t rootWindow(xcb_connection_t* connection, QWidget* window) {
    static xcb_window_t askedFor = XCB_WINDOW_NONE, root = XCB_WINDOW_NONE;
    const auto id = static_cast<xcb_window_t>(window->winId());
    if (id != askedFor) {
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> reply(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr), &std::free);
        askedFor = id;
        root = reply ? reply->root : xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    }
    return root;
}

// A point on the screen in logical pixels as the X server's pixels. Qt keeps each screen's
// top-left corner where the X server has it and scales only within the screen, so a screen
// with a scale of its own begins where the screens before it end, not at a multiple of them.
QPoint toServerPixels(QPointF logical, const QWidget* window) {
    QScreen* screen = window->screen();
    if (!screen) return logical.toPoint();
    // The screen under the point, as Qt picks it among the siblings of the window's screen.
    if (QScreen* under = screen->virtualSiblingAt(logical.toPoint())) screen = under;
    const QPointF origin = screen->geometry().topLeft();
    return (origin + (logical - origin) * screen->devicePixelRatio()).toPoint();
}

// A client message about the window to the window manager, through its screen's root window.
void sendToWindowManager(xcb_connection_t* connection, QWidget* window, xcb_atom_t type,
                         const std::array<uint32_t, 5>& data) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<xcb_window_t>(window->winId());
    event.type = type;
    std::copy(data.begin(), data.end(), event.data.data32);
    xcb_send_event(connection, 0, rootWindow(connection, window),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
}

} // namespace

void x11::keepOffTaskbar(QWidget* window) {
    xcb_connection_t* connection = x11Connection();
    if (!connection) return;
    const auto [state, skipTaskbar, skipPager] = atoms(
        connection, {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
    if (window->isVisible()) {
        // A mapped window's states are the window manager's: a change is asked of it.
        sendToWindowManager(connection, window, state, {1, skipTaskbar, skipPager, 1, 0});
    } else {
        // Until the window maps, its states are its own to write; Qt adds its own to them when
        // it maps the window, and the window manager reads them then.
        const auto id = static_cast<xcb_window_t>(window->winId());
        std::vector<xcb_atom_t> states = atomList(connection, id, state);
        for (xcb_atom_t s : {skipTaskbar, skipPager})
            if (std::find(states.begin(), states.end(), s) == states.end()) states.push_back(s);
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                            static_cast<uint32_t>(states.size()), states.data());
    }
    xcb_flush(connection);
}

bool x11::hasExtension(const char* name) {
    xcb_connection_t* connection = x11Connection();
    if (!connection) return false;
    const auto cookie =
        xcb_query_extension(connection, static_cast<uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_query_extension_reply_t, decltype(&std::free)> reply(
        xcb_query_extension_reply(connection, cookie, nullptr), &std::free);
    return reply && reply->present;
}

namespace {

struct MoveAtoms {
    xcb_atom_t moveResize, supported;
};

// Asked of the server once: a drag hands itself over from a mouse move's handler, where a round
// trip per name would hold up the events behind it.
const MoveAtoms& moveAtoms(xcb_connection_t* connection) {
    static const MoveAtoms cached = [connection] {
        const auto [moveResize, supported] =
            atoms(connection, {"_NET_WM_MOVERESIZE", "_NET_SUPPORTED"});
        return MoveAtoms{moveResize, supported};
    }();
    return cached;
}

// A _NET_WM_MOVERESIZE request for the window: move (8) from a point in the root window's
// pixels, or cancel (11); with the left button, from an ordinary application.
void sendMoveResize(xcb_connection_t* connection, QWidget* window, QPoint at, uint32_t action) {
    sendToWindowManager(
        connection, window, moveAtoms(connection).moveResize,
        {static_cast<uint32_t>(at.x()), static_cast<uint32_t>(at.y()), action, 1, 1});
    xcb_flush(connection);
}

} // namespace

bool x11::askWindowManagerToMove(QWidget* window, QPointF pressed) {
    xcb_connection_t* connection = x11Connection();
    if (!connection) return false;
    const MoveAtoms& names = moveAtoms(connection);
    const std::vector<xcb_atom_t> supported =
        atomList(connection, rootWindow(connection, window), names.supported);
    if (std::find(supported.begin(), supported.end(), names.moveResize) == supported.end())
        return false;
    const QPoint native = toServerPixels(pressed, window);
    // The pointer is this program's while the button is down; the window manager grabs it next.
    xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
    sendMoveResize(connection, window, native, 8);
    return true;
}

void x11::cancelWindowManagerMove(QWidget* window) {
    if (xcb_connection_t* connection = x11Connection())
        sendMoveResize(connection, window, QPoint(), 11);
}
