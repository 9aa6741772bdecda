// A pop-up menu of the form's commands, each shown with its key, and the keys that run them.
#pragma once

#include <QPoint>
#include <vector>

class Form;
class MenuItem;
class QWidget;

class Menu {
  public:
    explicit Menu(Form& form);
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    // An item takes its place below those made before it.
    void add(MenuItem& item);
    // Raises the Click of the item that a key runs; false where the key runs none.
    bool clickShortcut(short KeyCode, short Shift) const;
    // Shows the items at a point on the screen, each caption with its key in the player's
    // language beside it, greyed where the item is not Enabled. The menu goes once an item is
    // chosen or the player presses elsewhere; a chosen item's Click runs then. Asked for by a
    // key, it opens on its first item that can be chosen, which a screen reader then reads, as
    // the desktops' menus do.
    void popup(QWidget* parent, QPoint at, bool byKey) const;

  private:
    std::vector<MenuItem*> items_;
};
