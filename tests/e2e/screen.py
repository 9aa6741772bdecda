"""An X server as the cases see and drive it: screenshots read pixel by pixel, the pointer and the
keys through XTest, and the windows with their properties, all over one python-xlib connection."""
import os

from Xlib import X, XK, Xatom, display as xdisplay, error as xerror, ext
from Xlib.ext import xtest

# The one extension the cases use. python-xlib sets up every extension a server offers, and its
# RANDR set-up fails on an Xwayland whose event numbers it mistakes for its own.
ext.__extensions__ = [("XTEST", "xtest")]


def hex_colour(red, green, blue):
    return "#%02X%02X%02X" % (red, green, blue)


class Shot:
    """One screenshot of the whole screen, as 32-bit pixels in the server's order, blue first."""

    def __init__(self, data, width, height):
        self.data, self.width, self.height = data, width, height

    def rgb(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            return None
        i = (y * self.width + x) * 4
        blue, green, red = self.data[i], self.data[i + 1], self.data[i + 2]
        return red, green, blue

    def colour(self, x, y):
        rgb = self.rgb(x, y)
        return hex_colour(*rgb) if rgb else "nothing (off the screen)"

    def grey(self, x, y):
        """A pixel's brightness from 0 to 1, weighted as the eye weighs the three primaries."""
        red, green, blue = self.rgb(x, y)
        return (0.2126 * red + 0.7152 * green + 0.0722 * blue) / 255

    def box_of(self, colour):
        """The box (x, y, width, height) that the pixels of exactly this colour span, or None."""
        red, green, blue = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
        pattern = bytes((blue, green, red))
        stride = self.width * 4
        if self.data.find(pattern) < 0:
            return None
        left = top = bottom = right = None
        for y in range(self.height):
            row = self.data[y * stride:(y + 1) * stride]
            first = row.find(pattern)
            while first >= 0 and first % 4:
                first = row.find(pattern, first + 1)
            if first < 0:
                continue
            last = row.rfind(pattern)
            while last % 4:
                last = row.rfind(pattern, 0, last + 2)
            top = y if top is None else top
            bottom = y
            left = first // 4 if left is None else min(left, first // 4)
            right = last // 4 if right is None else max(right, last // 4)
        if top is None:
            return None
        return left, top, right - left + 1, bottom - top + 1

    def save(self, path):
        """Writes the screenshot as a binary PPM, which any image viewer opens."""
        pixels = bytearray(self.width * self.height * 3)
        pixels[0::3] = self.data[2::4]
        pixels[1::3] = self.data[1::4]
        pixels[2::3] = self.data[0::4]
        with open(path, "wb") as out:
            out.write(b"P6\n%d %d\n255\n" % (self.width, self.height))
            out.write(pixels)


class Screen:
    def __init__(self, name, xauthority=None):
        # python-xlib reads the key to a server from the file that XAUTHORITY names.
        saved = os.environ.get("XAUTHORITY")
        if xauthority:
            os.environ["XAUTHORITY"] = xauthority
        try:
            self.display = xdisplay.Display(name)
        finally:
            if xauthority:
                if saved is None:
                    del os.environ["XAUTHORITY"]
                else:
                    os.environ["XAUTHORITY"] = saved
        self.name = name
        self.root = self.display.screen().root

    def close(self):
        self.display.close()

    def atom(self, name):
        return self.display.intern_atom(name)

    def atom_name(self, atom):
        return self.display.get_atom_name(atom)

    # Reading the screen.

    def shot(self):
        geometry = self.root.get_geometry()
        image = self.root.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF)
        return Shot(image.data, geometry.width, geometry.height)

    # The pointer and the keys, through XTest as a person's hand would give them.

    def move(self, x, y):
        xtest.fake_input(self.display, X.MotionNotify, x=int(x), y=int(y))
        self.display.sync()

    def pointer(self):
        reply = self.root.query_pointer()
        return reply.root_x, reply.root_y

    def button(self, number, down):
        xtest.fake_input(self.display, X.ButtonPress if down else X.ButtonRelease, number)
        self.display.sync()

    def key(self, combination):
        """Presses keys as xdotool names them, "ctrl+shift+z", and lets them go in reverse."""
        names = {"ctrl": "Control_L", "shift": "Shift_L", "alt": "Alt_L", "super": "Super_L"}
        codes = []
        for name in combination.split("+"):
            keysym = XK.string_to_keysym(names.get(name.lower(), name))
            code = self.display.keysym_to_keycode(keysym)
            assert code, "no key for %r on %s" % (name, self.name)
            codes.append(code)
        for code in codes:
            xtest.fake_input(self.display, X.KeyPress, code)
        for code in reversed(codes):
            xtest.fake_input(self.display, X.KeyRelease, code)
        self.display.sync()

    # Windows.

    def property(self, window, name, kind=X.AnyPropertyType):
        try:
            reply = window.get_full_property(self.atom(name), kind)
        except xerror.XError:
            return None
        return reply.value if reply else None

    def windows(self, accept, window=None, depth=3):
        """The mapped windows that accept() takes, down to a depth below the root, where a window
        manager puts its frames and their clients."""
        found = []
        try:
            children = (window or self.root).query_tree().children
        except xerror.XError:
            return found
        for child in children:
            try:
                if child.get_attributes().map_state != X.IsViewable:
                    continue
                if accept(child):
                    found.append(child)
            except xerror.XError:
                continue
            if depth > 1:
                found.extend(self.windows(accept, child, depth - 1))
        return found

    def of_class(self, name):
        def accept(window):
            wm_class = window.get_wm_class()
            return wm_class is not None and any(name in c.lower() for c in wm_class)
        return self.windows(accept)

    def of_pid(self, pid):
        def accept(window):
            value = self.property(window, "_NET_WM_PID", Xatom.CARDINAL)
            return value is not None and len(value) and value[0] == pid
        return self.windows(accept)

    def place(self, window):
        """The window's inside on the screen: x, y, width and height, or None once it is gone."""
        try:
            geometry = window.get_geometry()
            origin = window.translate_coords(self.root, 0, 0)
        except xerror.XError:
            return None
        return -origin.x, -origin.y, geometry.width, geometry.height

    def states(self, window):
        """The window's _NET_WM_STATE atoms by name."""
        value = self.property(window, "_NET_WM_STATE", Xatom.ATOM)
        return [self.atom_name(a) for a in (value if value is not None else [])]

    def active_window(self):
        value = self.property(self.root, "_NET_ACTIVE_WINDOW", Xatom.WINDOW)
        return value[0] if value is not None and len(value) else None

    def window_manager_running(self):
        return self.property(self.root, "_NET_SUPPORTING_WM_CHECK", Xatom.WINDOW) is not None
