// What an X11 window manager is told beyond what Qt says for us: keep the window off the taskbar,
// and move it from where the drag began.
#include "x11window.h"

#include <QGuiApplication>
#include <QPoint>
#include <QWidget>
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

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    return atoms(connection, {name})[0];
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

xcb_window_t rootWindow(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

} // namespace

void keepOffTaskbar(QWidget* window) {
    xcb_connection_t* connection = x11Connection();
    if (!connection) return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const auto [state, skipTaskbar, skipPager] = atoms(
        connection, {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
    const xcb_atom_t skip[] = {skipTaskbar, skipPager};

    // Written on the window itself, for a window manager that reads it when the window maps.
    std::vector<xcb_atom_t> states = atomList(connection, id, state);
    for (xcb_atom_t s : skip)
        if (std::find(states.begin(), states.end(), s) == states.end()) states.push_back(s);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.data());

    // Asked of the root window too, for a window manager that already manages the window.
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = state;
    event.data.data32[0] = 1; // add
    event.data.data32[1] = skip[0];
    event.data.data32[2] = skip[1];
    event.data.data32[3] = 1; // from an ordinary application
    const xcb_window_t root = rootWindow(connection);
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
}

bool hasXExtension(const char* name) {
    xcb_connection_t* connection = x11Connection();
    if (!connection) return false;
    const auto cookie =
        xcb_query_extension(connection, static_cast<uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_query_extension_reply_t, decltype(&std::free)> reply(
        xcb_query_extension_reply(connection, cookie, nullptr), &std::free);
    return reply && reply->present;
}

namespace {

// A _NET_WM_MOVERESIZE request for the window: move (8) from a point, or cancel (11).
void sendMoveResize(xcb_connection_t* connection, QWidget* window, QPoint at, uint32_t action) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<xcb_window_t>(window->winId());
    event.type = atom(connection, "_NET_WM_MOVERESIZE");
    event.data.data32[0] = static_cast<uint32_t>(at.x());
    event.data.data32[1] = static_cast<uint32_t>(at.y());
    event.data.data32[2] = action;
    event.data.data32[3] = 1; // with the left button
    event.data.data32[4] = 1; // from an ordinary application
    xcb_send_event(connection, 0, rootWindow(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
}

} // namespace

bool askWindowManagerToMove(QWidget* window, QPoint pressed) {
    xcb_connection_t* connection = x11Connection();
    if (!connection) return false;
    const auto [moveResize, netSupported] =
        atoms(connection, {"_NET_WM_MOVERESIZE", "_NET_SUPPORTED"});
    const std::vector<xcb_atom_t> supported =
        atomList(connection, rootWindow(connection), netSupported);
    if (std::find(supported.begin(), supported.end(), moveResize) == supported.end()) return false;
    // The pointer is this program's while the button is down; the window manager grabs it next.
    xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
    sendMoveResize(connection, window, pressed, 8);
    return true;
}

void cancelWindowManagerMove(QWidget* window) {
    if (xcb_connection_t* connection = x11Connection())
        sendMoveResize(connection, window, QPoint(), 11);
}
