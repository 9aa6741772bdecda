// The form's client area: paints the form's surface and its windowless labels, reads the colour
// painted at a point back, and turns Qt's mouse and key events into the toolkit's, which the form
// routes to the label under the pointer or with the focus, or to its own handlers.
#pragma once

#include <QBasicTimer>
#include <QImage>
#include <QRegion>
#include <QWidget>
#include <cstdint>

class Form;
class QPainter;
class FormWindow;
class Label;

class ClientArea : public QWidget {
  public:
    ClientArea(Form& form, FormWindow& window);
    ~ClientArea() override;

    // Watches every press in the top-level window, so that a double-click is raised only when
    // both of its presses went to the form's background, and every key, which the form hears
    // first.
    void watchInput(QObject* window);

    // The colour painted at a client point in twips (the background, a label's back colour or
    // caption), as the screen shows it without the focus cue.
    std::int32_t colourAt(float x, float y) const;
    // A label, or an area in logical pixels, looks different: the screen and what colourAt reads
    // are painted anew there.
    void invalidate(const Label& label);
    void invalidate(QRect area);
    // Lines of text in a box beside a label, on the screen alone, until the next key or mouse
    // press in the window.
    void showTip(const Label& label, const QString& text);
    void hideTip();
    // The middle of the label or control with the focus, on the screen: where a menu asked for
    // by a key shows.
    QPoint focusPoint() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

  private:
    // The background, then the labels in the order they were made, wherever they meet an area
    // in logical pixels; the painter clips to it.
    void paint(QPainter& painter, const QRegion& area) const;
    // An area grown by what Qt's rounding to the screen's pixels may leave out of it.
    QRect outset(QRect area) const;
    // The label with the keyboard focus, painted anew for its focus cue.
    void repaintFocusCue();
    void paintTip(QPainter& painter) const;
    // The control that the pointer's events go to: a label, or the form when null.
    Label* targetAt(const QMouseEvent* event) const;
    void press(QMouseEvent* event);
    void dispatch(Label* target, bool down, short button, const QMouseEvent* event);
    // The form's KeyDown and its Cancel button; true when the key goes no further.
    bool previewKey(const QKeyEvent* event);
    // A point on the screen in client pixels, against the position that Left and Top report.
    QPointF clientPoint(QPointF global) const;

    // The form owns the window, and the window this client area: both outlive it.
    Form& form_;
    FormWindow& window_;
    // What colourAt reads: the client area painted as the screen shows it, without the focus cue
    // and the tip, in device pixels; and where it is stale, in logical pixels.
    mutable QImage copy_;
    mutable QRegion stale_;
    // The tip that shows, the label it stands beside, and where its box lies in logical pixels.
    QString tip_;
    const Label* tipLabel_ = nullptr;
    QRect tipArea_;
    // After a press, every event goes to the pressed control until all buttons are up.
    bool captured_ = false;
    // The label pressed, or null for the form.
    Label* captive_ = nullptr;
    // Where the first button of the gesture went down, on the screen.
    QPointF pressedAt_;
    // Whether the window system has taken over the gesture in progress, to move the window.
    bool handedOver_ = false;
    // Whether the latest press in the window, and the one before it, went to the form's
    // background with the left button.
    bool pressOnBackground_ = false;
    bool previousPressOnBackground_ = false;
    // Whether the gesture in progress is a right click so far: the right button alone, and the
    // pointer where it went down.
    bool rightClick_ = false;
    // Runs from a finger's press on the client area until it moves, lifts or has been held long
    // enough to ask for the menu, as a right click does.
    QBasicTimer fingerHeld_;
};
