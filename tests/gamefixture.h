// A game window for the tests, shown offscreen and driven by real mouse events in client twips.
#pragma once

#include "boardnumbers.h"
#include "form1.h"
#include "play.h"
#include "solver.h"

#include <QEvent>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>
#include <Qt>
#include <array>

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

    // The column and row of the cell where a piece's top-left corner stands.
    int columnOf(int index) const;
    int rowOf(int index) const;
    // Puts every piece at a column and row of its own, bypassing play, to set up a position.
    void arrange(const std::array<QPoint, 9>& cells);
    // The big square one row above the goal with the two free cells beneath it, so that one
    // drag down finishes the game.
    void arrangeOneAboveGoal();

    // Every device pixel of the client area as Point reads it, in an image of `pixels`; with no
    // size, the client area's own at the window's scale.
    QImage readByPoint(QSize pixels = {}) const;

    // A key pressed and let go, as the window system sends it to the active window.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The piece with the keyboard focus, or -1.
    int focusedPiece() const;
    // Presses Tab until the piece has the focus; false if it never comes.
    bool tabTo(int index);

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

// Where each piece stands in a new game, in client twips, from the board's home cells.
QPointF homePlace(int index);
// The middle of a cell, in client twips: a piece that covers the cell reads there.
QPointF cellCentre(int column, int row);

// Where two images of the same size differ: the bounding box of the pixels, and how many; empty
// where they are alike.
QString differences(const QImage& actual, const QImage& expected);

// Drags the move's piece from its centre 600 twips in the move's direction.
void playMove(GameFixture& game, const Move& move);
