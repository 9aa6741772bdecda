// The form's client area: paints the form's surface and turns Qt's mouse events into the
// toolkit's, routed to the label under the pointer or to the form itself.
#include "surface.h"

#include "application.h"
#include "form.h"
#include "label.h"
#include "twips.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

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

void Surface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    form_.paint(painter);
}

Label* Surface::targetAt(const QMouseEvent* event) const {
    const QPointF p = event->position();
    return form_.labelAt(twips::fromPixels(p.x()), twips::fromPixels(p.y()));
}

void Surface::mousePressEvent(QMouseEvent* event) {
    // The first button down picks the control; further buttons go to the same one.
    if (!captured_ || event->buttons() == event->button()) {
        captive_ = targetAt(event);
        captured_ = true;
    }
    dispatchDown(captive_, event);
}

void Surface::mouseMoveEvent(QMouseEvent* event) {
    dispatchMove(captured_ ? captive_ : targetAt(event), event);
}

void Surface::mouseReleaseEvent(QMouseEvent* event) {
    if (event->buttons() == Qt::NoButton) captured_ = false;
}

void Surface::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt has already delivered this click's press; only the double-click itself is new.
    if (Ended() || captive_ || event->button() != Qt::LeftButton) return;
    if (form_.DblClick) form_.DblClick();
}

void Surface::dispatchDown(Label* target, const QMouseEvent* event) {
    dispatch(target, true, buttonCode(event->button()), event);
}

void Surface::dispatchMove(Label* target, const QMouseEvent* event) {
    dispatch(target, false, buttonCode(event->buttons()), event);
}

void Surface::dispatch(Label* target, bool down, short button, const QMouseEvent* event) {
    if (Ended()) return;
    const MouseHandler& handler = target ? (down ? target->MouseDown : target->MouseMove)
                                         : (down ? form_.MouseDown : form_.MouseMove);
    if (!handler) return;
    // A label hears of the pointer relative to its own top-left corner.
    const float x = twips::fromPixels(event->position().x()) - (target ? target->Left() : 0);
    const float y = twips::fromPixels(event->position().y()) - (target ? target->Top() : 0);
    handler(button, shiftCode(event->modifiers()), x, y);
}
