// A pop-up menu of the form's commands, each shown with its key, and the keys that run them.
//
// The key goes into the item's text after a tab, which QMenu lines up as a key column. That
// way it is also part of the item's accessible name, in the player's language: AT-SPI gives a
// Qt menu item's own key binding untranslated, and Orca speaks none at all.
#include "menu.h"

#include "application.h"
#include "form.h"
#include "keys.h"
#include "menuitem.h"

#include <QKeySequence>
#include <QMenu>
#include <QPalette>

namespace {

// The key in the words that Qt's translation gives the player's language ("Strg+Z"), or nothing
// for an item without one.
QString keyText(const Shortcut& s) {
    if (!s.KeyCode) return {};
    // The classic codes of letters and digits are Qt's own; function keys count up from F1.
    int key = s.KeyCode >= vbKeyF1 ? Qt::Key_F1 + (s.KeyCode - vbKeyF1) : s.KeyCode;
    if (s.Shift & 1) key |= Qt::SHIFT;
    if (s.Shift & 2) key |= Qt::CTRL;
    if (s.Shift & 4) key |= Qt::ALT;
    return QKeySequence(key).toString(QKeySequence::NativeText);
}

} // namespace

Menu::Menu(Form& form) {
    form.addMenu(*this);
}

void Menu::add(MenuItem& item) {
    items_.push_back(&item);
}

bool Menu::clickShortcut(short KeyCode, short Shift) const {
    for (MenuItem* item : items_) {
        if (!item->RunsOn(KeyCode, Shift)) continue;
        if (item->Click) item->Click();
        return true;
    }
    return false;
}

void Menu::popup(QWidget* parent, QPoint at, bool byKey) const {
    auto* menu = new QMenu(parent);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The classic look draws every text black; a command that can't be chosen shows grey.
    QPalette palette = menu->palette();
    for (const QPalette::ColorRole role :
         {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    menu->setPalette(palette);
    for (MenuItem* item : items_) {
        const QString key = keyText(item->KeyShown());
        const QString caption = QString::fromStdString(item->Caption);
        QAction* action = menu->addAction(key.isEmpty() ? caption : caption + '\t' + key);
        action->setEnabled(item->Enabled);
        QObject::connect(action, &QAction::triggered, menu, [item] {
            if (item->Click && !Ended()) item->Click();
        });
    }
    menu->popup(at);
    if (!byKey) return;
    for (QAction* action : menu->actions())
        if (action->isEnabled()) return menu->setActiveAction(action);
}
