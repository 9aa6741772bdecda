// The top-level window: no title bar, a fixed size, and a thin raised frame drawn around the
// client area. It shows and moves by the rules of the window system it runs on. Tab and
// Shift+Tab within it are the form's to answer.
#pragma once

#include <QWidget>
#include <functional>

class FormWindow : public QWidget {
    // Its own class name tells a screen reader's factory the window from the widgets inside it.
    Q_OBJECT

  public:
    // The frame's width in logical pixels on each side of the client area.
    static constexpr int border = 2;

    FormWindow(QSize clientSize, std::function<bool(bool forward)> tab);

    // Shows the window where it stands, moved inwards where that would leave part of it off the
    // screen, and gives it the keyboard.
    void present();
    // Gives a drag of the background that began at `pressedAt` on the screen to the window
    // system's own interactive move where the window system, not the program, places windows;
    // false where the program moves the window itself.
    bool handOverDrag(QPointF pressedAt);
    // The release of a drag handed over reached the program: the window system never took it.
    void handOverEnded();

  protected:
    void paintEvent(QPaintEvent* event) override;
    // Every widget in the window passes Tab up to here.
    bool focusNextPrevChild(bool next) override;

  private:
    void keepOnScreen();

    std::function<bool(bool forward)> tab_;
    // Decided when the window shows: whether only the window system can move it.
    bool compositorPlacesWindow_ = false;
};
