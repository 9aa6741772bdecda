/* A stand-in for a window manager that sees what a real one reads when a window asks to be
 * mapped: it takes the map requests of the X server's root window and, for each, prints the
 * window's _NET_WM_STATE atoms on a line and maps it, until it is ended. "ready" on a line of its
 * own says that it holds the requests; moves and resizes are passed on as asked. */
#include <stdio.h>
#include <stdlib.h>
#include <xcb/xcb.h>

static void print_states(xcb_connection_t* c, xcb_window_t window) {
    xcb_intern_atom_reply_t* state =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 13, "_NET_WM_STATE"), NULL);
    xcb_get_property_reply_t* property = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, state->atom, XCB_ATOM_ATOM, 0, 64), NULL);
    const xcb_atom_t* atoms = xcb_get_property_value(property);
    const int n = xcb_get_property_value_length(property) / (int)sizeof(xcb_atom_t);
    printf("states:");
    for (int i = 0; i < n; ++i) {
        xcb_get_atom_name_reply_t* name =
            xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atoms[i]), NULL);
        printf(" %.*s", xcb_get_atom_name_name_length(name), xcb_get_atom_name_name(name));
        free(name);
    }
    printf("\n");
    free(property);
    free(state);
}

int main(void) {
    xcb_connection_t* c = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(c)) return 1;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
    xcb_generic_error_t* error = xcb_request_check(
        c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask));
    if (error) return 2; /* another window manager holds the requests */
    printf("ready\n");
    fflush(stdout);
    xcb_generic_event_t* event;
    while ((event = xcb_wait_for_event(c))) {
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CONFIGURE_REQUEST) {
            const xcb_configure_request_event_t* e = (const xcb_configure_request_event_t*)event;
            /* The values go in the order of their bits, one for each bit set. */
            uint32_t values[4];
            uint16_t kept = 0;
            int n = 0;
            if (e->value_mask & XCB_CONFIG_WINDOW_X)
                values[n++] = (uint32_t)e->x, kept |= XCB_CONFIG_WINDOW_X;
            if (e->value_mask & XCB_CONFIG_WINDOW_Y)
                values[n++] = (uint32_t)e->y, kept |= XCB_CONFIG_WINDOW_Y;
            if (e->value_mask & XCB_CONFIG_WINDOW_WIDTH)
                values[n++] = e->width, kept |= XCB_CONFIG_WINDOW_WIDTH;
            if (e->value_mask & XCB_CONFIG_WINDOW_HEIGHT)
                values[n++] = e->height, kept |= XCB_CONFIG_WINDOW_HEIGHT;
            xcb_configure_window(c, e->window, kept, values);
            xcb_flush(c);
        } else if (type == XCB_MAP_REQUEST) {
            const xcb_window_t window = ((const xcb_map_request_event_t*)event)->window;
            print_states(c, window);
            fflush(stdout);
            xcb_map_window(c, window);
            xcb_flush(c);
        }
        free(event);
    }
    return 3;
}
