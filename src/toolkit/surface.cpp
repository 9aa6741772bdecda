// The form's client area: paints the form's surface and turns Qt's mouse events into the
// toolkit's, routed to the label under the pointer or to the form itself.
//
// What Qt delivers, and what the handlers see of it. The game's buttons are left, right and
// middle; Button is their code (1, 2, 4), or in a move the sum of those held.
//
//   Qt delivers                              the toolkit raises
//   ---------------------------------------  ------------------------------------------------
//   press, no game button held before        picks the control under the pointer, captures
//                                            the pointer for it, raises its MouseDown
//   press, another game button already held  MouseDown of the captured control
//   double-click: the second press of a      the same as a press, then the form's DblClick
//   pair, which Qt sends in place of it      when both presses went to the form's background
//                                            with the left button
//   move                                     MouseMove of the captured control, else of the
//                                            one under the pointer
//   release of the last game button          ends the capture (there are no MouseUp handlers)
//   release outside the window               the same: the pressed window keeps the pointer
//   press or release of any other button     nothing
//   move with no game button while captured  ends the capture (its release was lost to a
//                                            grab of the window manager, a popup or a
//                                            compositor), then as any move
//   enter, leave                             nothing: a form has no such events
//   left move on the background where the    hands the drag to the compositor's interactive
//   window system places windows itself      move, ends the capture, raises nothing
//   anything after that hand-over until      nothing: the rest of the gesture is the window
//   every game button is up or a new first   system's, even moves that Qt had queued before
//   press                                    it took over
//
// A label hears of the pointer relative to its own corner, from the event's position in the
// window. The form hears of it from the event's screen position against where Left and Top
// say the window is, so that dragging the window sees figures that agree with each other even
// while the window system is still catching up with earlier moves.
#include "surface.h"

#include "application.h"
#include "form.h"
#include "label.h"
#include "twips.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr Qt::MouseButtons gameButtons = Qt::LeftButton | Qt::RightButton | Qt::MiddleButton;

short buttonCode(Qt::MouseButtons buttons) {
    return static_cast<short>((buttons & Qt::LeftButton ? 1 : 0) |
                              (buttons & Qt::RightButton ? 2 : 0) |
                              (buttons & Qt::MiddleButton ? 4 : 0));
}

short shiftCode(Qt::KeyboardModifiers modifiers) {
    return static_cast<short>((modifiers & Qt::ShiftModifier ? 1 : 0) |
                              (modifiers & Qt::ControlModifier ? 2 : 0) |
                              (modifiers & Qt::AltModifier ? 4 : 0));
}

} // namespace

Surface::Surface(Form& form, QWidget* parent) : QWidget(parent), form_(form) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves without a button reach the handlers too, as they do in a classic form.
    setMouseTracking(true);
}

void Surface::watchPresses(QObject* window) {
    window->installEventFilter(this);
}

bool Surface::eventFilter(QObject*, QEvent* event) {
    // Every press in the window passes here first, whichever control it goes to; a surface
    // press that goes to the background sets the flag again.
    if (event->type() == QEvent::MouseButtonPress) {
        previousPressOnBackground_ = pressOnBackground_;
        pressOnBackground_ = false;
    }
    return false;
}

void Surface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    form_.paint(painter);
}

Label* Surface::targetAt(const QMouseEvent* event) const {
    const QPointF p = event->position();
    return form_.labelAt(twips::fromPixels(p.x()), twips::fromPixels(p.y()));
}

void Surface::mousePressEvent(QMouseEvent* event) {
    press(event);
}

void Surface::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends the widget no press for the second press of a pair, so this is that press as
    // well. The window's own filter depends on the window receiving that press, as Qt sends
    // it before this: only so does the first press's flag move to previousPressOnBackground_
    // before press() sets the flag for this one.
    press(event);
    if (Ended() || !pressOnBackground_ || !previousPressOnBackground_) return;
    if (form_.DblClick) form_.DblClick();
}

void Surface::press(QMouseEvent* event) {
    if (!(event->button() & gameButtons)) return;
    const bool first = (event->buttons() & gameButtons) == event->button();
    if (handedOver_ && !first) return;
    handedOver_ = false;
    // The first button down picks the control; further buttons go to the same one.
    if (!captured_ || first) {
        captive_ = targetAt(event);
        captured_ = true;
        pressedAt_ = event->globalPosition();
    }
    pressOnBackground_ = !captive_ && event->button() == Qt::LeftButton;
    dispatch(captive_, true, buttonCode(event->button()), event);
}

void Surface::mouseMoveEvent(QMouseEvent* event) {
    const Qt::MouseButtons held = event->buttons() & gameButtons;
    if (held == Qt::NoButton) captured_ = handedOver_ = false;
    if (handedOver_) return;
    if (captured_ && !captive_ && held == Qt::LeftButton && form_.handOverDrag(pressedAt_)) {
        captured_ = false;
        handedOver_ = true;
        return;
    }
    dispatch(captured_ ? captive_ : targetAt(event), false, buttonCode(held), event);
}

void Surface::mouseReleaseEvent(QMouseEvent* event) {
    if (!(event->buttons() & gameButtons)) captured_ = handedOver_ = false;
}

void Surface::dispatch(Label* target, bool down, short button, const QMouseEvent* event) {
    if (Ended()) return;
    const MouseHandler& handler = target ? (down ? target->MouseDown : target->MouseMove)
                                         : (down ? form_.MouseDown : form_.MouseMove);
    if (!handler) return;
    const QPointF p = target ? event->position() : form_.clientPoint(event->globalPosition());
    float x = twips::fromPixels(p.x()), y = twips::fromPixels(p.y());
    if (target) {
        x -= target->Left();
        y -= target->Top();
    }
    handler(button, shiftCode(event->modifiers()), x, y);
}
