// Calls back when a widget is about to show, and when a screen reader comes.
#include "showwatcher.h"

#include <QEvent>
#include <QWidget>

ShowWatcher::ShowWatcher(QWidget* widget, std::function<void()> callback)
    : QObject(widget), callback_(std::move(callback)) {
    widget->installEventFilter(this);
    QAccessible::installActivationObserver(this);
}

ShowWatcher::~ShowWatcher() {
    QAccessible::removeActivationObserver(this);
}

bool ShowWatcher::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Show) callback_();
    return false;
}

void ShowWatcher::accessibilityActiveChanged(bool active) {
    if (active) callback_();
}
