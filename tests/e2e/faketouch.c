/* A touch screen for KWin: touches sent through its fake input protocol, one a line of stdin. */
#define _POSIX_C_SOURCE 200809L
#include "fake-input-client-protocol.h"

#include <stdio.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

static struct org_kde_kwin_fake_input* input;

static void global(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                   uint32_t version) {
    (void)data;
    if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 2)
        input = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 2);
}

static void global_remove(void* data, struct wl_registry* registry, uint32_t name) {
    (void)data, (void)registry, (void)name;
}

static const struct wl_registry_listener listener = {global, global_remove};

/* Lines: "down ID X Y", "move ID X Y", "up ID", in the compositor's logical pixels; each is
 * sent as a frame of its own, and "ok" answers once the compositor has had it. */
int main(void) {
    struct wl_display* display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "faketouch: no Wayland display\n");
        return 1;
    }
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, NULL);
    wl_display_roundtrip(display);
    if (!input) {
        fprintf(stderr, "faketouch: the compositor offers no fake input with touch\n");
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(input, "faketouch", "end-to-end tests of touch");
    wl_display_roundtrip(display);
    /* The compositor gives its seat a touch screen now; the game hears of it and asks for its
     * touches a moment later, and a touch sent before then reaches no one. Nothing tells a
     * third client when the game has asked, so it is given half a second, once. */
    const struct timespec settle = {0, 500000000};
    nanosleep(&settle, NULL);
    printf("ready\n");
    fflush(stdout);
    char line[128];
    while (fgets(line, sizeof line, stdin)) {
        char verb[8] = "";
        unsigned id;
        double x, y;
        const int read = sscanf(line, "%7s %u %lf %lf", verb, &id, &x, &y);
        if (read == 4 && strcmp(verb, "down") == 0)
            org_kde_kwin_fake_input_touch_down(input, id, wl_fixed_from_double(x),
                                               wl_fixed_from_double(y));
        else if (read == 4 && strcmp(verb, "move") == 0)
            org_kde_kwin_fake_input_touch_motion(input, id, wl_fixed_from_double(x),
                                                 wl_fixed_from_double(y));
        else if (read == 2 && strcmp(verb, "up") == 0)
            org_kde_kwin_fake_input_touch_up(input, id);
        else {
            fprintf(stderr, "faketouch: cannot read \"%s\"\n", strtok(line, "\n"));
            return 2;
        }
        org_kde_kwin_fake_input_touch_frame(input);
        wl_display_roundtrip(display);
        printf("ok\n");
        fflush(stdout);
    }
    wl_display_disconnect(display);
    return 0;
}
