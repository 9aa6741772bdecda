// What every windowed control shares: geometry in twips within its container, and visibility.
#pragma once

#include <QPointer>
#include <QRect>
#include <functional>

class Container;
class QObject;
class QWidget;

class WindowedControl {
  public:
    virtual ~WindowedControl();
    WindowedControl(const WindowedControl&) = delete;
    WindowedControl& operator=(const WindowedControl&) = delete;

    float Left() const;
    float Top() const;
    float Width() const;
    float Height() const;
    void Move(float left, float top);

    // The control's own flag: a control inside a hidden frame still reads as visible.
    bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);
    // Brings the control in front of its siblings.
    void ZOrder();

    // The control's widget. A control that is made late is made now; null once the container
    // has let the widget go.
    QWidget* widget() const;

  protected:
    // The container owns the widget; the control only steers it.
    WindowedControl(QWidget* widget, float left, float top, float width, float height);
    // A control whose widget is made late: its constructor ends with makeWhenNeeded().
    WindowedControl(Container& parent, float left, float top, float width, float height);
    // Makes the widget with make at once if it is needed already, or else when its container
    // first shows, when a screen reader comes, or when widget() is asked for.
    void makeWhenNeeded(std::function<QWidget*(QWidget* host)> make);
    bool made() const { return made_; }

  private:
    void makeNow();
    // Puts the widget in the control's place, where it keeps the mouse's events to itself.
    void placeWidget();
    QRect place() const;

    // The container's widget, which goes with the container, and so after its controls.
    QWidget* host_ = nullptr;
    // The container owns the widget and may let it go first, as a frame's widget takes its
    // children's with it: the control steers it only while it is there.
    QPointer<QWidget> widget_;
    bool made_ = false;
    QRect place_;
    bool visible_ = true;
    std::function<QWidget*(QWidget* host)> make_;
    // Watches for the moment a late control is needed; gone once it is made.
    QPointer<QObject> watcher_;
};
