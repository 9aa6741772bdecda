// The form's client area: paints the form's surface and its windowless labels, reads the colour
// painted at a point back, and turns Qt's mouse and key events into the toolkit's, which the form
// routes to the label under the pointer or with the focus, or to its own handlers.
//
// How a change becomes pixels. Whatever looks different, a label moved, recoloured or given a
// new caption, names its area to invalidate(), and Qt paints the areas asked for in one paint
// once the event is handled: the background and the labels, then what the screen alone shows
// over them, the focus cue and the tip.
//
// What Point reads is one image of the client area, painted by the same paint() without the
// focus cue and the tip, and one region where it is stale: invalidate() adds to the region,
// and colourAt, when the region is not empty, paints the image anew there before it reads a
// pixel. That is the simplest copy that stays as quick as a slide needs: a probe where nothing
// changed reads one pixel, and the first after a slide paints the slide's strip, where Qt's own
// grab() or render() would paint the whole area, the focus cue and the tip too, on every read.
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
//   release of the right button where it     the form's ContextMenu, at the pointer
//   went down alone, the pointer unmoved
//   a finger's press (Qt's left button made  as a left press; held half a second without
//   of a touch)                              moving, the form's ContextMenu at the finger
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
//   the release of a drag handed over        calls the move off: the window system never took
//                                            the pointer, and some would move the window on
//                                            with no button held
//
// Keys go to the control with the focus, as a classic form sends them. KeyCode is the classic
// virtual key code (keys.h); keys without one raise nothing.
//
//   Qt delivers                              the toolkit raises
//   ---------------------------------------  ------------------------------------------------
//   key press while a game button is held    nothing: the gesture under way owns the moment
//   key press while a menu shows             nothing: the menu's own keys choose and close it
//   key press (an auto-repeat is one too)    hides the tip, shows the focus cue, then the
//                                            form's KeyDown,
//                                            then what the rows below say
//   a key whose KeyDown moved the focus      nothing more: the control that has the focus
//                                            now never hears it
//   Tab, Shift+Tab                           the focus moves round its ring (FocusRing::next)
//   Escape                                   Click of the form's Cancel button where it shows
//   the context menu key, Shift+F10          the form's ContextMenu, at the focus
//   a key that a menu item shows or runs     that item's Click, whether it is Enabled or not
//   Space or Enter on a push button          its Click
//   a key while a label has the focus        that label's KeyDown
//   a key in a text box                      the text box's own: caret and scrolling
//   key release; a modifier alone            nothing
//   mouse press anywhere in the window       hides the focus cue and the tip
//
// A label hears of the pointer relative to its own corner, from the event's position in the
// window. The form hears of it from the event's screen position against where Left and Top
// say the window is, so that dragging the window sees figures that agree with each other even
// while the window system is still catching up with earlier moves.
#include "clientarea.h"

#include "application.h"
#include "colour.h"
#include "focusring.h"
#include "form.h"
#include "formwindow.h"
#include "label.h"
#include "paintedlabels.h"
#include "qtfont.h"
#include "twips.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QTimerEvent>
#include <algorithm>
#include <cmath>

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

// The classic virtual key code of a Qt key, or 0 where there is none.
short keyCode(int key) {
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return static_cast<short>(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return static_cast<short>(vbKeyF1 + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return vbKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return vbKeyReturn;
    case Qt::Key_Escape:
        return vbKeyEscape;
    case Qt::Key_Space:
        return vbKeySpace;
    case Qt::Key_PageUp:
        return vbKeyPageUp;
    case Qt::Key_PageDown:
        return vbKeyPageDown;
    case Qt::Key_End:
        return vbKeyEnd;
    case Qt::Key_Home:
        return vbKeyHome;
    case Qt::Key_Left:
        return vbKeyLeft;
    case Qt::Key_Up:
        return vbKeyUp;
    case Qt::Key_Right:
        return vbKeyRight;
    case Qt::Key_Down:
        return vbKeyDown;
    case Qt::Key_Menu:
        return vbKeyApps;
    default:
        return 0;
    }
}

// A tip's text: the window's own font, in bold so that it stands out over the board, and how far
// its box keeps from its text and from the label, in logical pixels.
QFont tipFont() {
    return toQFont({"MS Sans Serif", 9, true});
}
constexpr int tipPadding = 4;
constexpr int tipGap = 4;

// How long a finger rests on the board before it asks for the menu, as a long press does on
// touch desktops.
constexpr int fingerHoldMs = 500;

bool isModifier(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr || key == Qt::Key_Super_L ||
           key == Qt::Key_Super_R;
}

} // namespace

ClientArea::ClientArea(Form& form, FormWindow& window)
    : QWidget(&window), form_(form), window_(window) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves without a button reach the handlers too, as they do in a classic form.
    setMouseTracking(true);
}

ClientArea::~ClientArea() = default;

void ClientArea::watchInput(QObject* window) {
    window->installEventFilter(this);
}

bool ClientArea::eventFilter(QObject*, QEvent* event) {
    // Every press in the window passes here first, whichever control it goes to; a press on the
    // client area that goes to the background sets the flag again.
    if (event->type() == QEvent::MouseButtonPress) {
        previousPressOnBackground_ = pressOnBackground_;
        pressOnBackground_ = false;
        form_.focusRing().setCue(false);
        hideTip();
    }
    if (event->type() == QEvent::KeyPress) return previewKey(static_cast<QKeyEvent*>(event));
    return false;
}

bool ClientArea::previewKey(const QKeyEvent* event) {
    // Once the window system has taken a drag over, it may never tell of the release: the
    // buttons Qt last heard of held count no more.
    const bool held =
        captured_ || (!handedOver_ && (QGuiApplication::mouseButtons() & gameButtons));
    if (Ended() || held) return true;
    // An open menu takes every key for itself, Escape to close it included.
    if (isModifier(event->key()) || QApplication::activePopupWidget()) return false;
    hideTip();
    form_.focusRing().setCue(true);
    const QWidget* focus = window_.focusWidget();
    const bool handled = form_.keyTakenByForm(keyCode(event->key()), shiftCode(event->modifiers()));
    // Qt hands the key on to whatever has the focus once this filter is done: where the form's
    // handling moved the focus, as F1 opening the help does, the key was the form's alone.
    return handled || window_.focusWidget() != focus;
}

std::int32_t ClientArea::colourAt(float x, float y) const {
    const qreal ratio = devicePixelRatioF();
    if (copy_.size() != size() * ratio || copy_.devicePixelRatio() != ratio) {
        copy_ = QImage(size() * ratio, QImage::Format_RGB32);
        copy_.setDevicePixelRatio(ratio);
        stale_ = rect();
    }
    if (!stale_.isEmpty()) {
        QPainter painter(&copy_);
        painter.setClipRegion(stale_);
        paint(painter, stale_);
        stale_ = QRegion();
    }
    const QPointF p = twips::toPixelPoint(x, y) * ratio;
    const int px = std::clamp(static_cast<int>(p.x()), 0, copy_.width() - 1);
    const int py = std::clamp(static_cast<int>(p.y()), 0, copy_.height() - 1);
    return colour::fromRgb(copy_.pixel(px, py));
}

void ClientArea::invalidate(const Label& label) {
    invalidate(label.area());
}

QRect ClientArea::outset(QRect area) const {
    // At a fractional scale Qt rounds a rectangle's corner and size to the screen's pixels one
    // by one when it updates the screen, which can leave out the last row or column that a fill
    // of it paints; a pixel more on each side takes them in.
    const qreal ratio = devicePixelRatioF();
    return ratio == std::floor(ratio) ? area : area.adjusted(-1, -1, 1, 1);
}

void ClientArea::invalidate(QRect area) {
    if (area.isEmpty()) return;
    area = outset(area);
    // Before colourAt first reads there is no copy to keep up to date.
    if (!copy_.isNull()) stale_ += area;
    update(area);
}

void ClientArea::paint(QPainter& painter, const QRegion& area) const {
    // A label covers its whole area, so the background is filled only where none stands.
    QRegion background = area;
    for (const Label* label : form_.labels().all())
        if (area.intersects(label->area())) background -= label->area();
    for (const QRect& r : background)
        painter.fillRect(r, colour::face());
    for (const Label* label : form_.labels().all())
        if (area.intersects(label->area())) label->paint(painter);
}

void ClientArea::paintEvent(QPaintEvent* event) {
    // Qt clips the painter to the event's region, which holds only what has changed.
    QPainter painter(this);
    paint(painter, event->region());
    // The focus cue is drawn on the screen only: what colourAt reads never changes with it.
    const Label* label = form_.labels().focused();
    if (label && form_.focusRing().cue() && event->region().intersects(label->area()))
        label->paintFocusCue(painter);
    // So is the tip, over the labels and the focus cue.
    if (tipLabel_ && event->region().intersects(tipArea_)) paintTip(painter);
}

void ClientArea::showTip(const Label& label, const QString& text) {
    hideTip();
    tip_ = text;
    tipLabel_ = &label;
    // The box sits below the label, or above it where there is more room there, centred on it
    // and kept within the client area.
    const QFontMetrics metrics(tipFont());
    const QSize textSize = metrics.boundingRect(QRect(), Qt::AlignCenter, text).size();
    const QSize box = textSize + QSize(2 * tipPadding, 2 * tipPadding);
    const QRect at = label.area();
    const bool below = height() - at.bottom() >= at.top();
    const int top = below ? std::min(at.bottom() + tipGap, height() - box.height())
                          : std::max(at.top() - tipGap - box.height(), 0);
    const int left =
        std::clamp(at.center().x() - box.width() / 2, 0, std::max(width() - box.width(), 0));
    tipArea_ = QRect(QPoint(left, top), box);
    update(outset(tipArea_));
}

void ClientArea::hideTip() {
    if (!tipLabel_) return;
    tipLabel_ = nullptr;
    tip_.clear();
    update(outset(tipArea_));
}

void ClientArea::paintTip(QPainter& painter) const {
    // A tooltip's classic look: black text on pale yellow in a thin black frame.
    painter.save();
    painter.setPen(Qt::black);
    painter.setBrush(QColor(0xFF, 0xFF, 0xE1));
    painter.drawRect(tipArea_.adjusted(0, 0, -1, -1));
    painter.setFont(tipFont());
    painter.drawText(tipArea_, Qt::AlignCenter, tip_);
    painter.restore();
}

void ClientArea::repaintFocusCue() {
    if (const Label* label = form_.labels().focusLabel()) update(label->area());
}

void ClientArea::keyPressEvent(QKeyEvent* event) {
    // Keys that a windowed control on the client area passed over are not the labels' to hear.
    const short code = keyCode(event->key());
    if (!code || !form_.keyTakenByLabel(code, shiftCode(event->modifiers()))) event->ignore();
}

void ClientArea::focusInEvent(QFocusEvent*) {
    if (form_.focusRing().cue()) repaintFocusCue();
    form_.focusRing().clientAreaFocused();
}

void ClientArea::focusOutEvent(QFocusEvent*) {
    if (form_.focusRing().cue()) repaintFocusCue();
}

Label* ClientArea::targetAt(const QMouseEvent* event) const {
    const QPointF p = event->position();
    return form_.labels().at(twips::fromPixels(p.x()), twips::fromPixels(p.y()));
}

void ClientArea::mousePressEvent(QMouseEvent* event) {
    press(event);
}

void ClientArea::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends the widget no press for the second press of a pair, so this is that press as
    // well. The window's own filter depends on the window receiving that press, as Qt sends
    // it before this: only so does the first press's flag move to previousPressOnBackground_
    // before press() sets the flag for this one.
    press(event);
    if (pressOnBackground_ && previousPressOnBackground_) form_.dblClick();
}

void ClientArea::press(QMouseEvent* event) {
    if (!(event->button() & gameButtons)) return;
    const bool first = (event->buttons() & gameButtons) == event->button();
    if (handedOver_ && !first) return;
    handedOver_ = false;
    // The first button down picks the control; further buttons go to the same one.
    if (!captured_ || first) {
        captive_ = targetAt(event);
        captured_ = true;
        pressedAt_ = event->globalPosition();
        form_.focusRing().focusPressed(captive_);
    }
    pressOnBackground_ = !captive_ && event->button() == Qt::LeftButton;
    rightClick_ = first && event->button() == Qt::RightButton;
    // A finger is a left button that Qt makes of a touch; held still, it asks for the menu.
    fingerHeld_.stop();
    if (first && event->pointerType() == QPointingDevice::PointerType::Finger)
        fingerHeld_.start(fingerHoldMs, this);
    dispatch(captive_, true, buttonCode(event->button()), event);
}

void ClientArea::mouseMoveEvent(QMouseEvent* event) {
    const Qt::MouseButtons held = event->buttons() & gameButtons;
    if (held == Qt::NoButton) captured_ = handedOver_ = false;
    // A click or a finger held still is no longer one once the pointer has left its press.
    const bool moved = event->globalPosition() != pressedAt_;
    if (moved) rightClick_ = false;
    if (moved || held != Qt::LeftButton) fingerHeld_.stop();
    if (handedOver_) return;
    if (captured_ && !captive_ && held == Qt::LeftButton && window_.handOverDrag(pressedAt_)) {
        captured_ = false;
        handedOver_ = true;
        return;
    }
    dispatch(captured_ ? captive_ : targetAt(event), false, buttonCode(held), event);
}

void ClientArea::mouseReleaseEvent(QMouseEvent* event) {
    if (event->buttons() & gameButtons) return;
    if (handedOver_) window_.handOverEnded();
    captured_ = handedOver_ = false;
    fingerHeld_.stop();
    // The menu opens at the release, so that a right drag leaves nothing open over the board.
    const bool click =
        rightClick_ && event->button() == Qt::RightButton && event->globalPosition() == pressedAt_;
    rightClick_ = false;
    if (click) form_.contextMenu(event->globalPosition().toPoint(), false);
}

void ClientArea::timerEvent(QTimerEvent* event) {
    if (event->timerId() != fingerHeld_.timerId()) return QWidget::timerEvent(event);
    fingerHeld_.stop();
    form_.contextMenu(pressedAt_.toPoint(), false);
}

QPoint ClientArea::focusPoint() const {
    if (const Label* label = form_.labels().focused()) return mapToGlobal(label->area().center());
    const QWidget* focus = window_.focusWidget();
    if (focus && focus != this) return focus->mapToGlobal(focus->rect().center());
    return mapToGlobal(rect().center());
}

void ClientArea::dispatch(Label* target, bool down, short button, const QMouseEvent* event) {
    const QPointF p = target ? event->position() : clientPoint(event->globalPosition());
    form_.mouse(target, down, button, shiftCode(event->modifiers()), twips::fromPixels(p.x()),
                twips::fromPixels(p.y()));
}

QPointF ClientArea::clientPoint(QPointF global) const {
    return global - QPointF(window_.geometry().topLeft() + pos());
}
