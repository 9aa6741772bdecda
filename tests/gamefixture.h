// A game window for the tests, shown offscreen and driven by real mouse events in client twips.
#pragma once

#include "form1.h"
#include "play.h"

#include <QEvent>
#include <QPointF>
#include <Qt>

class QWidget;
class QWindow;
class WindowedControl;

class GameFixture {
  public:
    GameFixture();
    // Lets go of any button still held, so that the next window starts with none.
    ~GameFixture();

    Form1 form;
    Play play{form};

    // Events at a client point in twips, sent through Qt's window-system entry point as a
    // real pointer would, so grabs, double-click timing and child widgets all take part.
    void press(float x, float y, Qt::MouseButton button = Qt::LeftButton);
    void release(float x, float y, Qt::MouseButton button = Qt::LeftButton);
    void moveTo(float x, float y);
    // Lets go of a button without the window hearing of it, as when a grab of the window
    // manager or the compositor takes the release.
    void loseRelease(Qt::MouseButton button = Qt::LeftButton) { held_ &= ~button; }
    // A press that follows the last click at once, as the second press of a double-click does.
    void pressAgain(float x, float y);
    // Two clicks at double-click speed, as Qt gets them on X11: press, release, press, release.
    void doubleClick(float x, float y);
    void click(const WindowedControl& control);
    void doubleClick(const WindowedControl& control);

    // The same at a point on the screen, in logical pixels, wherever the window stands then.
    void pressOnScreen(QPointF global, Qt::MouseButton button = Qt::LeftButton);
    void pressAgainOnScreen(QPointF global);
    void releaseOnScreen(QPointF global, Qt::MouseButton button = Qt::LeftButton);
    void moveOnScreen(QPointF global);
    void doubleClickOnScreen(QPointF global);
    // A move as a window system reports it while it still has the window at `windowAt`, the
    // top-left corner of an earlier position, not yet at the latest one asked for.
    void moveOnScreenSeenFrom(QPointF global, QPointF windowAt);
    // A client point in twips on the screen.
    QPointF toScreen(float x, float y) const;
    QPointF centreOnScreen(const WindowedControl& control) const;

    // Presses the left button at the centre of a piece, moves the pointer by (dx, dy) twips
    // and releases it there.
    void drag(int index, float dx, float dy);
    // A piece's centre, and its top-left corner, in client twips.
    QPointF centreOf(int index) const;
    QPointF placeOf(int index) const;

    Qt::MouseButtons held() const { return held_; }

  private:
    // Advances the event clock by `after` milliseconds, keeps track of the buttons held, and
    // sends one event at a point on the screen.
    void send(QPointF global, Qt::MouseButton button, QEvent::Type type, ulong after);
    void send(QPointF local, QPointF global, Qt::MouseButton button, QEvent::Type type,
              ulong after);
    QPointF toWindow(float x, float y) const;

    QWindow* window_;
    Qt::MouseButtons held_;
};
