// A command of a menu: its caption, the keys that run it too, whether it can be chosen now, and
// its Click event.
#include "menuitem.h"

#include "menu.h"

MenuItem::MenuItem(Menu& menu, Shortcut shortcut, Shortcut alsoShortcut)
    : shortcut_(shortcut), also_(alsoShortcut) {
    menu.add(*this);
}

bool MenuItem::RunsOn(short KeyCode, short Shift) const {
    const auto is = [&](const Shortcut& s) {
        return s.KeyCode && s.KeyCode == KeyCode && s.Shift == Shift;
    };
    return is(shortcut_) || is(also_);
}
