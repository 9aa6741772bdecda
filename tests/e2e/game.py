"""The real game on a desktop, driven as a person would drive it and read back from the screen:
client points in twips become screen points in pixels here, and nowhere else in the cases."""
import re
import subprocess

from design import Design
from desktops import home_env
from screen import Screen, hex_colour
from wait import pace, until


def screen_colour(value):
    """A colour as the game gives it, 0x00BBGGRR with red in the low byte, as #RRGGBB."""
    return hex_colour(value & 255, value >> 8 & 255, value >> 16 & 255)


GREY = "#F0F0F0"
WHITE = "#FFFFFF"
BLACK = "#000000"


class Game:
    def __init__(self, desktop, client, board, artifacts, env=None, scale=1):
        self.desktop = desktop
        self.board = board
        self.design = Design(board)
        self.client = client
        self.scale = scale
        self.artifacts = artifacts
        self.screen = desktop.screen
        # A Wayland client and an X client of a compositor's Xwayland are both found by colour.
        self.by_colour = client in ("wayland", "xwayland")
        self.env = dict(desktop.base_env())
        self.env.update(desktop.env)
        if client == "xwayland":
            self.env.update(QT_QPA_PLATFORM="xcb", DISPLAY=desktop.xwayland_display)
            self.env.pop("WAYLAND_DISPLAY", None)
            if desktop.xwayland_xauthority:
                self.env["XAUTHORITY"] = desktop.xwayland_xauthority
        elif client == "x":
            self.env["QT_QPA_PLATFORM"] = "xcb"
        self.env.setdefault("XDG_RUNTIME_DIR", artifacts.runtime)
        # The game keeps its settings and caches in the case's home, not the desktop's.
        self.env.update(home_env(artifacts.home))
        # The cases read English words from the game and from Orca, whatever the desktop speaks.
        self.env["LANGUAGE"] = "en"
        self.env["QT_SCALE_FACTOR"] = str(scale)
        self.env.update(env or {})
        self.process = None
        # Qt warns on stderr of what it could not do for the game; a sound run prints nothing.
        self.quiet_check = True
        self.set_aside = []
        self.window = None
        self.place = None
        self.holding = False
        self.rest = None
        self.last = None
        self.olive = screen_colour(board.PIECE_COLOUR)
        self.dark_red = screen_colour(board.GOAL_COLOUR)
        # The game's own X server, where it is an X client of a compositor's Xwayland.
        self.xwayland = None

    # Starting and ending.

    def start(self):
        if self.by_colour:
            self.enter_compositor()
            # A window whose program has ended stays on a compositor's screen a moment longer:
            # the game of the case before would pass for this one's.
            box = until(lambda: self.snap().box_of(self.olive), lambda box: box is None)
            assert box is None, "a game window is still on the screen before the game starts: " \
                "olive at %s" % (box,)
        with open(self.artifacts.stderr, "wb") as errors:
            self.process = subprocess.Popen([self.artifacts.game], env=self.env,
                                            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                            stderr=errors)
        if self.by_colour:
            found = until(lambda: self.ended() or self.board_place(), timeout=10)
        else:
            found = until(lambda: self.ended() or self.find_window(), timeout=10)
        assert found and not self.ended(), \
            "the game showed no window; it printed: %s" % self.printed()
        if self.by_colour:
            self.await_still()
            self.place = self.board_place() or found
        else:
            self.await_first_paint()
        return self

    def await_still(self):
        """A compositor may still be animating a new window in when its board first shows at
        its full size, a shade off its colours: a case begins once two screenshots in a row are
        the same."""
        previous = [self.snap().data]

        def still():
            shot = self.snap().data
            same = shot == previous[0]
            previous[0] = shot
            return same
        assert until(still, interval=0.05), "the screen never stood still once the window showed"

    def ended(self):
        return self.process.poll() is not None

    def find_window(self):
        windows = self.screen.of_class("quervalsk")
        self.window = windows[0] if windows else None
        return self.window is not None

    def stop(self):
        if self.xwayland is not None:
            self.xwayland.close()
            self.xwayland = None
        if self.process is not None and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()

    def printed(self):
        try:
            with open(self.artifacts.stderr, errors="replace") as errors:
                return errors.read()
        except OSError:
            return ""

    def forget_printed(self, pattern):
        """Sets aside the lines of the game's output that match, which the check of a sound run
        then passes over; returns how many there were."""
        self.set_aside.append(pattern)
        return sum(1 for line in self.printed().splitlines() if re.search(pattern, line))

    def unexpected_output(self):
        return "".join(line for line in self.printed().splitlines(keepends=True)
                       if not any(re.search(p, line) for p in self.set_aside))

    def expect_exit(self, what, timeout=5.0):
        """The game must end by itself, with status 0."""
        status = until(self.process.poll, lambda status: status is not None, timeout=timeout)
        assert status is not None, "the game is still running after %s" % what
        assert status == 0, "exit status %d after %s" % (status, what)

    # Where the window stands.

    def board_place(self):
        """The window's place as its board shows it on the screen, when the whole board shows."""
        box = self.snap().box_of(self.olive)
        s = self.scale
        if box is None or box[2:] != (self.design.board_box[2] * s, self.design.board_box[3] * s):
            return None
        return box[0] - self.design.board_box[0] * s, box[1] - self.design.board_box[1] * s

    def read_place(self):
        """The window's x and y on the screen, read as the desktop lets them be read."""
        if self.by_colour:
            place = self.board_place()
        else:
            place = self.screen.place(self.window)
            place = place[:2] if place else None
        if place is not None:
            self.place = place
        return place

    def size(self):
        if self.by_colour:
            # The compositor keeps the window at the size the game asks for.
            return self.design.window_size[0] * self.scale, self.design.window_size[1] * self.scale
        return tuple(self.screen.place(self.window)[2:])

    def await_first_paint(self):
        """An X server shows a window as soon as it is mapped, and what lay under it until the
        game has painted it; a window manager may also move it once more after that. So a case
        begins once the whole board shows where the window stands."""
        def painted():
            before = self.read_place()
            return before is not None and self.board_place() == before == self.read_place()
        assert until(painted), "the window at %s shows no board" % (self.place,)

    def await_place(self, expected, what, timeout=5.0):
        """A window manager or a compositor moves a window some time after the pointer has
        stopped."""
        got = until(self.read_place, lambda place: place == expected, timeout=timeout)
        assert got == expected, "%s: the window is at %s, not %s; off by %s" % (
            what, got, expected,
            (got[0] - expected[0], got[1] - expected[1]) if got else None)

    # Twips and pixels.

    def x(self, twips):
        pixels = self.design.border + twips / self.board.TWIPS_PER_PIXEL
        return int(self.place[0] + pixels * self.scale)

    def y(self, twips):
        pixels = self.design.border + twips / self.board.TWIPS_PER_PIXEL
        return int(self.place[1] + pixels * self.scale)

    def cell(self, column, row):
        """The centre of a cell of the board, in twips."""
        half = self.design.small_side // 2
        left, top = self.design.cell(column, row)
        return left + half, top + half

    # Reading the screen.

    def enter_compositor(self):
        """A nested compositor follows the X pointer only once the pointer has come into its
        window; after that the pointer rests in its bottom-right corner, well away from the
        game, between screenshots."""
        x, y, width, height = self.screen.place(self.desktop.compositor_window)
        self.rest = (x + width - 8, y + height - 8)
        self.screen.move(x + width + 20, y + height + 20)
        pace(0.1)
        self.screen.move(*self.rest)
        pace(0.1)

    def snap(self):
        if self.rest and not self.holding:
            self.screen.move(*self.rest)
        self.last = self.screen.shot()
        return self.last

    def colour(self, point, shot=None):
        return (shot or self.last).colour(self.x(point[0]), self.y(point[1]))

    def expect_colour(self, point, expected, what):
        got = self.colour(point)
        assert got == expected, "%s: at %d,%d twips expected %s, got %s" % (
            what, point[0], point[1], expected, got)

    def await_colour(self, point, expected, what, timeout=5.0):
        """expect_colour for a change still on its way to the screen."""
        until(lambda: self.colour(point, self.snap()), lambda got: got == expected,
              timeout=timeout, interval=0.1)
        self.expect_colour(point, expected, what)

    def expect_steady(self, checks, seconds):
        """Each (point, colour, what) of checks holds, and keeps holding for a while: what a
        gesture must not change could change a moment later."""
        def difference(shot):
            for point, expected, what in checks:
                got = self.colour(point, shot)
                if got != expected:
                    return "%s: at %d,%d twips expected %s, got %s" % (
                        what, point[0], point[1], expected, got)
            return None
        found = until(lambda: difference(self.snap()), lambda found: found is not None,
                      timeout=seconds, interval=0.1)
        assert found is None, found

    def home_layout_difference(self, shot=None):
        """The first cell that differs from the board at home, or None."""
        shot = shot or self.last
        for row in range(self.board.ROWS):
            for column in range(self.board.COLUMNS):
                free = row == 2 and column >= 2
                x, y = self.cell(column, row)
                if row == 2 and column == 3:
                    # The free cell under "?" is read beside the button.
                    x = 3450
                expected = GREY if free else self.olive
                got = self.colour((x, y), shot)
                if got != expected:
                    return "cell %d,%d at home: at %d,%d twips expected %s, got %s" % (
                        column, row, x, y, expected, got)
        return None

    def expect_home_layout(self, timeout=0.0):
        difference = until(lambda: self.home_layout_difference(self.snap()),
                           lambda difference: difference is None, timeout=timeout, interval=0.1)
        assert difference is None, difference

    def darkest(self, left, top, size):
        """The darkest pixel's brightness in a square of pixels from a client point."""
        x0, y0 = self.x(left), self.y(top)
        return min(self.last.grey(x, y) for y in range(y0, y0 + size * self.scale)
                   for x in range(x0, x0 + size * self.scale))

    def cue_on(self, left, top, height, shot=None):
        """Whether the focus cue rings the piece at left, top and height (twips): a strip from
        its left edge into it, at half its height, crosses the cue's black line and its white
        one."""
        shot = shot or self.last
        x0, y = self.x(left), self.y(top + height // 2)
        colours = {shot.colour(x, y) for x in range(x0, x0 + 12)}
        return BLACK in colours and WHITE in colours

    def await_cue(self, left, top, height, what):
        assert until(lambda: self.cue_on(left, top, height, self.snap()), interval=0.1), \
            "%s: no focus cue on the piece at %d,%d twips" % (what, left, top)

    def counter_shape(self):
        """The move count as the screen shows it, told apart by the shape of its ink: "0" is
        hollow in the middle of its box, "1" has its stroke there. Returns hollow, solid or
        none."""
        x0, y0, size = self.x(120), self.y(120), 137
        ink = [(x, y) for y in range(y0, y0 + size) for x in range(x0, x0 + size)
               if self.last.grey(x, y) <= 0.3]
        if not ink:
            return "none"
        left, right = min(x for x, _ in ink), max(x for x, _ in ink)
        top, bottom = min(y for _, y in ink), max(y for _, y in ink)
        if right - left + 1 >= size:
            return "none"
        middle = ((left + right + 1) // 2, (top + bottom + 1) // 2)
        return "solid" if middle in set(ink) else "hollow"

    # The pointer.

    def point(self, twips):
        return self.x(twips[0]), self.y(twips[1])

    def drag(self, start, end, button=1, steps=5):
        """Presses at one client point and lets go at another, moving there in small steps."""
        self.bring_pointer(start)
        self.screen.button(button, True)
        for step in range(1, steps + 1):
            pace(0.03)
            self.screen.move(self.x(start[0] + (end[0] - start[0]) * step // steps),
                             self.y(start[1] + (end[1] - start[1]) * step // steps))
        pace(0.05)
        self.screen.button(button, False)

    def bring_pointer(self, point):
        """Moves the pointer to a client point. A compositor tells its Xwayland where the pointer
        went only once it picks the window under it anew, which a busy one does late; a button
        pressed before then goes to no window. So under Xwayland this waits until the game's X
        server has the pointer over a window of its own."""
        self.screen.move(*self.point(point))
        pace(0.05)
        if self.client != "xwayland":
            return
        if self.xwayland is None:
            self.xwayland = Screen(self.desktop.xwayland_display,
                                   self.desktop.xwayland_xauthority)
        expected = (self.x(point[0]) - self.place[0], self.y(point[1]) - self.place[1])

        def where():
            # The innermost window under the pointer is the game's, inside any frame around it.
            reply = self.xwayland.root.query_pointer()
            if not reply.child:
                return None
            while reply.child:
                reply = reply.child.query_pointer()
            return reply.win_x, reply.win_y

        def there(got):
            return got is not None and all(abs(a - b) <= 1 for a, b in zip(got, expected))
        got = until(where, there, timeout=5.0, interval=0.02)
        assert there(got), "the game's Xwayland has the pointer at %s in the window, not at %s" % (
            got, expected)

    def click(self, point, times=1):
        self.bring_pointer(point)
        for time in range(times):
            if time:
                pace(0.06)
            # A finger holds a button down a moment, as xdotool's click does for 12 ms.
            self.screen.button(1, True)
            pace(0.012)
            self.screen.button(1, False)

    def fastdrag(self, start, dx, dy, steps, pause):
        """A drag with the left button from a client point by dx,dy pixels, in steps with pause
        microseconds between them: faster than Python's XTest calls could keep time, so a small
        C program makes it, on the X server that the pointer is driven on."""
        env = dict(self.desktop.base_env(), DISPLAY=self.desktop.display)
        subprocess.run([self.artifacts.fastdrag, str(self.x(start[0])), str(self.y(start[1])),
                        str(dx), str(dy), str(steps), str(pause)], env=env, check=True)

    def drag_window(self, start, end, expected, what):
        """Drags the window's background from one client point to another in five steps, and
        must leave the window at `expected` on the screen. A compositor or window manager that
        takes the drag over moves the window only at the pointer's next move, and a game that a
        loaded machine keeps from hearing of the first move in time asks it to only after the
        later ones; KWin on Wayland even counts the travel from the moment it takes over. So, as
        a hand that holds a window is never quite still, the pointer is nudged a pixel and back
        until the window has left its place after the first step, and again after the last until
        the window stands at `expected`, before the button comes up."""
        before = self.place
        points = [self.point((start[0] + (end[0] - start[0]) * step // 5,
                              start[1] + (end[1] - start[1]) * step // 5)) for step in range(6)]
        self.holding = True
        try:
            self.screen.move(*points[0])
            pace(0.05)
            self.screen.button(1, True)
            for step in range(1, 6):
                pace(0.03)
                self.screen.move(*points[step])
                if step == 1:
                    self.nudge_until(lambda place: place != before)
            self.nudge_until(lambda place: place == expected)
            self.screen.button(1, False)
        finally:
            self.holding = False
        self.await_place(expected, what)

    def nudge_until(self, accept):
        def nudged():
            place = self.read_place()
            if accept(place):
                return True
            x, y = self.screen.pointer()
            self.screen.move(x + 1, y)
            self.screen.move(x, y)
            return False
        until(nudged, timeout=5.0, interval=0.2)


class TouchScreen:
    """A touch screen over a KWin compositor's output, driven by faketouch through KWin's fake
    input: fingers down, moved and lifted at client points in twips. Ended with close()."""

    def __init__(self, game):
        self.game = game
        # The compositor's output is a window on the X server; a touch is placed in the output.
        self.origin = game.screen.place(game.desktop.compositor_window)[:2]
        self.process = subprocess.Popen([game.artifacts.faketouch], env=game.env, text=True,
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        ready = self.process.stdout.readline().strip()
        assert ready == "ready", "faketouch did not start: %r" % ready

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=5)

    def send(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline().strip()
        assert answer == "ok", "faketouch did not send %r: %r" % (line, answer)

    def at(self, screen_point):
        return screen_point[0] - self.origin[0], screen_point[1] - self.origin[1]

    def down(self, finger, twips):
        self.send("down %d %d %d" % ((finger,) + self.at(self.game.point(twips))))

    def move_on_screen(self, finger, screen_point):
        self.send("move %d %d %d" % ((finger,) + self.at(screen_point)))

    def move(self, finger, twips):
        self.move_on_screen(finger, self.game.point(twips))

    def up(self, finger):
        self.send("up %d" % finger)

    def drag(self, start, end, steps=5):
        """Finger 0 down at one client point and lifted at another, moving there in steps."""
        self.down(0, start)
        for step in range(1, steps + 1):
            pace(0.03)
            self.move(0, (start[0] + (end[0] - start[0]) * step // steps,
                          start[1] + (end[1] - start[1]) * step // steps))
        pace(0.05)
        self.up(0)

    def drag_window(self, start, end, expected, what):
        """Game.drag_window with finger 0: the finger is nudged a pixel and back, as a hand on
        a screen is never quite still, until the window has left its place after the first step
        and stands at `expected` after the last, before it is lifted."""
        game = self.game
        before = game.place
        points = [game.point((start[0] + (end[0] - start[0]) * step // 5,
                              start[1] + (end[1] - start[1]) * step // 5)) for step in range(6)]

        def nudge_until(at, accept):
            def nudged():
                if accept(game.read_place()):
                    return True
                self.move_on_screen(0, (at[0] + 1, at[1]))
                self.move_on_screen(0, at)
                return False
            until(nudged, timeout=5.0, interval=0.2)

        game.holding = True
        try:
            self.send("down 0 %d %d" % self.at(points[0]))
            for step in range(1, 6):
                pace(0.03)
                self.move_on_screen(0, points[step])
                if step == 1:
                    nudge_until(points[1], lambda place: place != before)
            nudge_until(points[5], lambda place: place == expected)
            self.up(0)
        finally:
            game.holding = False
        game.await_place(expected, what)
