"""The one wait of the end-to-end cases: a probe read again until its value is accepted or a
deadline passes, since a window system, a compositor or a screen reader answers in its own
time."""
import time


def until(probe, accept=bool, timeout=5.0, interval=0.05):
    """Returns the probe's first accepted value, or its last one when the deadline passes; the
    caller compares that with what it expected, so that a failure names what it got."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if accept(value) or time.monotonic() >= deadline:
            return value
        time.sleep(interval)


def pace(seconds):
    """A pause between the steps of a gesture, as a hand makes them; it waits for nothing."""
    time.sleep(seconds)
