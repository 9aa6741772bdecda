// What an X11 window manager is told beyond what Qt says for us: keep the window off the taskbar,
// and move it from where the drag began.
#pragma once

class QPointF;
class QWidget;

namespace x11 {

// Keeps the window off the taskbar and the pager; does nothing on a platform other than X11. Asked
// before the window first shows, the states go on the window itself, which is the program's own
// until it maps; once mapped they are asked of the window manager instead.
void keepOffTaskbar(QWidget* window);
// Whether the X server has an extension of that name; false on a platform other than X11.
bool hasExtension(const char* name);

// Asks the window manager to move the window interactively, as a drag that began with the left
// button pressed at `pressed` (on the screen, in logical pixels) goes on; false where there is no
// X11 connection or the window manager can't. Qt asks the same from wherever the pointer is now,
// which a window manager that anchors the move at that point makes the window lag by the
// pointer's travel so far.
bool askWindowManagerToMove(QWidget* window, QPointF pressed);
// Calls off a move asked for above whose button came up before the window manager took the
// pointer, which would otherwise leave the window following a pointer with no button held.
void cancelWindowManagerMove(QWidget* window);

} // namespace x11
