// The form's client area: paints the form's surface and turns Qt's mouse and key events into the
// toolkit's, routed to the label under the pointer or with the focus, or to the form itself.
#pragma once

#include <QWidget>

class Form;
class Label;
class ScreenReader;

class Surface : public QWidget {
  public:
    // The screen reader speaks for the labels painted here.
    Surface(Form& form, ScreenReader& reader, QWidget* parent);

    // Watches every press in the top-level window, so that a double-click is raised only when
    // both of its presses went to the form's background, and every key, which the form hears
    // first.
    void watchInput(QObject* window);

    ScreenReader& screenReader() const { return reader_; }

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

  private:
    // The control that the pointer's events go to: a label, or the form when null.
    Label* targetAt(const QMouseEvent* event) const;
    void press(QMouseEvent* event);
    void dispatch(Label* target, bool down, short button, const QMouseEvent* event);
    // The form's KeyDown and its Cancel button; true when the key goes no further.
    bool previewKey(const QKeyEvent* event);

    Form& form_;
    ScreenReader& reader_;
    // After a press, every event goes to the pressed control until all buttons are up.
    bool captured_ = false;
    Label* captive_ = nullptr;
    // Where the first button of the gesture went down, on the screen.
    QPointF pressedAt_;
    // Whether the window system has taken over the gesture in progress, to move the window.
    bool handedOver_ = false;
    // Whether the latest press in the window, and the one before it, went to the form's
    // background with the left button.
    bool pressOnBackground_ = false;
    bool previousPressOnBackground_ = false;
};
