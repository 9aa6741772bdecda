// Calls back when a widget is about to show, and when a screen reader comes.
#include "showorreaderwatcher.h"

#include <QEvent>
#include <QWidget>

ShowOrReaderWatcher::ShowOrReaderWatcher(QWidget* widget, std::function<void()> callback)
    : QObject(widget), callback_(std::move(callback)) {
    widget->installEventFilter(this);
    QAccessible::installActivationObserver(this);
}

ShowOrReaderWatcher::~ShowOrReaderWatcher() {
    QAccessible::removeActivationObserver(this);
}

bool ShowOrReaderWatcher::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Show) callback_();
    return false;
}

void ShowOrReaderWatcher::accessibilityActiveChanged(bool active) {
    if (active) callback_();
}
