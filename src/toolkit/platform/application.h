// The program's event loop, and ending the program.
#pragma once

#include <memory>

class QApplication;

class Application {
  public:
    // Exits with status 1 and one line on standard error when no display can be opened.
    // desktopEntry names the program's menu entry (without .desktop), which desktops use to
    // match the running window to it: the Wayland app id.
    Application(int& argc, char** argv, const char* desktopEntry);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs the event loop until End is called.
    int Run();

  private:
    std::unique_ptr<QApplication> app_;
};

// Ends the program at once: every window closes and no further event handler runs.
void End();
// True once End has been called.
bool Ended();
// Gives the toolkit its fixed look: a light palette and style, whatever the desktop's theme.
void ApplyClassicLook();
