// A command of a menu: its caption, the keys that run it too, whether it can be chosen now, and
// its Click event.
#pragma once

#include "mouse.h"

#include <string>

class Menu;

// A key as KeyDown hears it: the classic key code and Shift; a code of 0 is no key.
struct Shortcut {
    short KeyCode = 0;
    short Shift = 0;
};

class MenuItem {
  public:
    // The first key shows beside the caption; the second runs the command as well, unseen.
    MenuItem(Menu& menu, Shortcut shortcut = {}, Shortcut alsoShortcut = {});
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    // Whether a key runs this command.
    bool RunsOn(short KeyCode, short Shift) const;
    const Shortcut& KeyShown() const { return shortcut_; }

    std::string Caption;
    // A command that would do nothing now is shown greyed and can't be chosen in the menu; its
    // key still raises Click, whose handler knows that it has nothing to do.
    bool Enabled = true;
    ClickHandler Click;

  private:
    Shortcut shortcut_;
    Shortcut also_;
};
