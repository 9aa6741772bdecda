// What an X11 window manager is told beyond what Qt says for us: keep the window off the taskbar.
#pragma once

class QWidget;

// Does nothing on a platform other than X11.
void keepOffTaskbar(QWidget* window);
