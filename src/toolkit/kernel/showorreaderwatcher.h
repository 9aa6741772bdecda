// Calls back when a widget is about to show, and when a screen reader comes: the two moments
// at which something kept back while the widget was hidden is needed after all.
#pragma once

#include <QAccessible>
#include <QObject>
#include <functional>

class QWidget;

class ShowOrReaderWatcher : public QObject, public QAccessible::ActivationObserver {
  public:
    // The watcher belongs to the widget and goes with it.
    ShowOrReaderWatcher(QWidget* widget, std::function<void()> callback);
    ~ShowOrReaderWatcher() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void accessibilityActiveChanged(bool active) override;

  private:
    std::function<void()> callback_;
};
