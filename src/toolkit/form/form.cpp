// The window: a fixed client area in twips that paints its windowless labels, routes the mouse and
// the keys, and moves the keyboard focus among its controls.
#include "form.h"

#include "colour.h"
#include "commandbutton.h"
#include "formwindow.h"
#include "label.h"
#include "screenreader.h"
#include "surface.h"
#include "surfaceaccessible.h"
#include "twips.h"
#include "windowsystem.h"
#include "x11window.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QWindow>
#include <algorithm>

Form::Form(float clientWidth, float clientHeight, float left, float top)
    : clientWidth_(clientWidth), clientHeight_(clientHeight),
      reader_(std::make_unique<ScreenReader>(labels_, focusedLabel_)) {
    SurfaceAccessible::install();
    const QSize client(twips::toPixels(clientWidth), twips::toPixels(clientHeight));
    window_ =
        std::make_unique<FormWindow>(client, [this](bool forward) { return focusNext(forward); });
    window_->move(twips::toPixels(left), twips::toPixels(top));
    surface_ = new Surface(*this, *reader_, window_.get());
    surface_->setGeometry(FormWindow::border, FormWindow::border, client.width(), client.height());
}

Form::~Form() = default;

float Form::Left() const {
    return twips::fromPixels(window_->x());
}
float Form::Top() const {
    return twips::fromPixels(window_->y());
}

void Form::Move(float left, float top) {
    window_->move(twips::toPixels(left), twips::toPixels(top));
}

std::int32_t Form::Point(float x, float y) const {
    if (!(x >= 0 && y >= 0 && x < clientWidth_ && y < clientHeight_)) return -1;
    const qreal ratio = surface_->devicePixelRatioF();
    const QSize size = surface_->size() * ratio;
    if (!snapshot_ || snapshot_->size() != size) {
        snapshot_ = std::make_unique<QImage>(size, QImage::Format_RGB32);
        snapshotStale_ = true;
    }
    if (snapshotStale_) {
        // The same painting that the screen shows, into an image that Point can read back.
        snapshot_->setDevicePixelRatio(ratio);
        QPainter painter(snapshot_.get());
        paint(painter);
        snapshotStale_ = false;
    }
    const QPointF p = twips::toPixelPoint(x, y) * ratio;
    const int px = std::clamp(static_cast<int>(p.x()), 0, size.width() - 1);
    const int py = std::clamp(static_cast<int>(p.y()), 0, size.height() - 1);
    return colour::fromRgb(snapshot_->pixel(px, py));
}

void Form::Show() {
    if (Load) Load();
    if (!focusedLabel_) focusFirstLabel();
    // The design position, unless that leaves part of the window off a small or scaled screen.
    if (const QScreen* screen = window_->screen()) {
        const QRect room = screen->availableGeometry();
        const QRect frame = window_->frameGeometry();
        window_->move(std::clamp(frame.x(), room.left(),
                                 std::max(room.left(), room.right() - frame.width() + 1)),
                      std::clamp(frame.y(), room.top(),
                                 std::max(room.top(), room.bottom() - frame.height() + 1)));
    }
    // A Wayland client can't place its own window, and a Wayland compositor's X window manager
    // ignores an X client's moves too: there only the compositor moves the window, which it
    // does when asked while a button is held.
    compositorPlacesWindow_ = compositorPlacesWindows();
    // Under Xwayland the compositor's shell decides where the window is listed, and GNOME
    // Shell would list a window that skips the taskbar nowhere at all: ask that of plain X11
    // window managers only, on the window before it maps.
    if (!compositorPlacesWindow_) keepOffTaskbar(window_.get());
    window_->show();
    surface_->watchInput(window_->windowHandle());
    // A new window takes the keyboard, so that its keys work before the first click.
    window_->activateWindow();
}

void Form::SetIcon(const char* const* xpm) {
    window_->setWindowIcon(QPixmap(xpm));
}

void Form::SetAccessibleName(const std::string& name) {
    window_->setAccessibleName(QString::fromStdString(name));
}

QWidget* Form::host() const {
    return surface_;
}
QWidget* Form::window() const {
    return window_.get();
}

void Form::addLabel(Label* label) {
    labels_.push_back(label);
}

void Form::removeLabel(Label* label) {
    std::erase(labels_, label);
    if (focusedLabel_ == label) focusedLabel_ = nullptr;
    reader_->labelRemoved(*label);
}

void Form::labelChanged(const Label& label) {
    invalidate();
    reader_->labelChanged(label);
}

void Form::invalidate() {
    snapshotStale_ = true;
    surface_->update();
}

void Form::paint(QPainter& painter) const {
    painter.fillRect(QRect(QPoint(0, 0), surface_->size()), colour::face());
    for (const Label* label : labels_)
        label->paint(painter);
}

QPointF Form::clientPoint(QPointF global) const {
    return global - QPointF(window_->geometry().topLeft() + surface_->pos());
}

bool Form::handOverDrag(QPointF pressedAt) {
    return compositorPlacesWindow_ && startWindowMove(window_.get(), pressedAt);
}

void Form::handOverEnded() {
    cancelWindowMove(window_.get());
}

Label* Form::labelAt(float x, float y) const {
    // The label painted last is the one on top.
    for (auto it = labels_.rbegin(); it != labels_.rend(); ++it)
        if ((*it)->contains(x, y)) return *it;
    return nullptr;
}

namespace {

bool takesTab(const QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(w->window());
}

} // namespace

QWidget* Form::focusScope() const {
    QWidget* focus = window_->focusWidget();
    QWidget* scope = focus;
    while (scope && scope->parentWidget() != surface_)
        scope = scope->parentWidget();
    return scope == focus ? nullptr : scope;
}

bool Form::clickCancel() {
    if (!cancel_) return false;
    auto* button = static_cast<QPushButton*>(cancel_->widget());
    if (!button->isEnabled() || !button->isVisibleTo(window_.get())) return false;
    button->click();
    return true;
}

std::vector<Form::TabStop> Form::tabRing(QWidget* scope) const {
    std::vector<TabStop> ring;
    std::vector<QWidget*> widgets;
    if (scope) {
        for (QWidget* w : scope->findChildren<QWidget*>())
            if (takesTab(w)) widgets.push_back(w);
    } else {
        std::vector<Label*> labels;
        for (Label* label : labels_)
            if (label->TabStop) labels.push_back(label);
        // Labels move, so their order is taken from where they stand now.
        std::stable_sort(labels.begin(), labels.end(), [](const Label* a, const Label* b) {
            return std::pair(a->Top(), a->Left()) < std::pair(b->Top(), b->Left());
        });
        for (Label* label : labels)
            ring.push_back({label, nullptr});
        for (QWidget* w : surface_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (takesTab(w)) widgets.push_back(w);
    }
    // Windowed controls as a page is read: top to bottom, then left to right.
    auto place = [this](const QWidget* w) {
        const QPoint p = w->mapTo(surface_, QPoint(0, 0));
        return std::pair(p.y(), p.x());
    };
    std::stable_sort(widgets.begin(), widgets.end(),
                     [&](const QWidget* a, const QWidget* b) { return place(a) < place(b); });
    for (QWidget* w : widgets)
        ring.push_back({nullptr, w});
    return ring;
}

void Form::focusStop(const TabStop& stop, Qt::FocusReason reason) {
    if (stop.label)
        focusLabel(stop.label, reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason);
    else
        giveFocus(stop.widget, reason);
}

void Form::giveFocus(QWidget* widget, Qt::FocusReason reason) {
    // Qt sets or clears the cue's flag by the reason given; whether the cue shows is the
    // player's last input to say, not the way the focus came.
    const bool cue = keyboardCue();
    widget->setFocus(reason);
    window_->setAttribute(Qt::WA_KeyboardFocusChange, cue);
}

bool Form::focusNext(bool forward) {
    const std::vector<TabStop> ring = tabRing(focusScope());
    if (ring.empty()) return false;
    QWidget* focus = window_->focusWidget();
    const auto n = static_cast<std::ptrdiff_t>(ring.size());
    std::ptrdiff_t current = -1;
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        const TabStop& stop = ring[static_cast<size_t>(i)];
        if (stop.label ? focus == surface_ && stop.label == focusedLabel_ : stop.widget == focus)
            current = i;
    }
    const std::ptrdiff_t next =
        current < 0 ? (forward ? 0 : n - 1) : (current + (forward ? 1 : n - 1)) % n;
    focusStop(ring[static_cast<size_t>(next)],
              forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void Form::focusFirstLabel() {
    for (Label* label : labels_)
        if (label->TabStop) return focusLabel(label, false);
}

void Form::focusInto(QWidget* container) {
    const std::vector<TabStop> ring = tabRing(container);
    if (!ring.empty()) focusStop(ring.front(), Qt::OtherFocusReason);
}

void Form::focusBack(QWidget* control) {
    if (!control || !control->isVisibleTo(window_.get())) return focusFirstLabel();
    giveFocus(control, Qt::OtherFocusReason);
}

bool Form::keyboardCue() const {
    return window_->testAttribute(Qt::WA_KeyboardFocusChange);
}

void Form::setKeyboardCue(bool shown) {
    // Qt's own focus frames follow the same flag on the window.
    if (keyboardCue() == shown) return;
    window_->setAttribute(Qt::WA_KeyboardFocusChange, shown);
    // A text box shows its caret only to a player who uses the keys.
    for (QTextEdit* edit : window_->findChildren<QTextEdit*>())
        edit->setCursorWidth(shown ? 1 : 0);
    for (QWidget* w : window_->findChildren<QWidget*>())
        w->update();
}

void Form::focusLabel(Label* label, bool byKeyboard) {
    const bool hadFocus = surface_->hasFocus();
    const bool changed = focusedLabel_ != label;
    focusedLabel_ = label;
    giveFocus(surface_, byKeyboard ? Qt::TabFocusReason : Qt::OtherFocusReason);
    // Only the cue shows where the focus is; a mouse player's press repaints nothing for it.
    if (keyboardCue() && changed) surface_->update();
    // The client area announces its focused label when it gains the focus itself.
    if (hadFocus && changed) reader_->announceFocus();
}

const Label* Form::ActiveLabel() const {
    return surface_->hasFocus() ? focusedLabel_ : nullptr;
}
