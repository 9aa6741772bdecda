/* Drags with the left button through the XTest extension, faster than xdotool can. */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

/* Reads a whole decimal argument, so that a typo is refused rather than read as zero. */
static int number(const char* text, long* out) {
    char* end;
    *out = strtol(text, &end, 10);
    return *text != '\0' && *end == '\0';
}

int main(int argc, char** argv) {
    long v[6] = {0, 0, 0, 0, 100, 500};
    int ok = argc >= 5 && argc <= 7;
    for (int i = 1; ok && i < argc; ++i)
        ok = number(argv[i], &v[i - 1]);
    if (!ok || v[4] < 1 || v[5] < 0) {
        fprintf(stderr, "usage: fastdrag X Y DX DY [STEPS] [USEC]\n");
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "fastdrag: cannot open display\n");
        return 1;
    }
    const long x = v[0], y = v[1], dx = v[2], dy = v[3], steps = v[4];
    const struct timespec pause = {v[5] / 1000000, v[5] % 1000000 * 1000};
    XTestFakeMotionEvent(display, -1, (int)x, (int)y, CurrentTime);
    XSync(display, False);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XSync(display, False);
    for (long i = 1; i <= steps; ++i) {
        nanosleep(&pause, NULL);
        XTestFakeMotionEvent(display, -1, (int)(x + dx * i / steps), (int)(y + dy * i / steps),
                             CurrentTime);
        XSync(display, False);
    }
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}
