// The window: a fixed client area in twips that paints its windowless labels and routes the mouse.
#include "form.h"

#include "application.h"
#include "colour.h"
#include "formwindow.h"
#include "label.h"
#include "surface.h"
#include "twips.h"
#include "windowsystem.h"
#include "x11window.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <algorithm>

Form::Form(float clientWidth, float clientHeight, float left, float top)
    : clientWidth_(clientWidth), clientHeight_(clientHeight) {
    const QSize client(twips::toPixels(clientWidth), twips::toPixels(clientHeight));
    window_ = std::make_unique<FormWindow>(client);
    window_->move(twips::toPixels(left), twips::toPixels(top));
    surface_ = new Surface(*this, window_.get());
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
    // The design position, unless that leaves part of the window off a small or scaled screen.
    if (const QScreen* screen = window_->screen()) {
        const QRect room = screen->availableGeometry();
        const QRect frame = window_->frameGeometry();
        window_->move(std::clamp(frame.x(), room.left(),
                                 std::max(room.left(), room.right() - frame.width() + 1)),
                      std::clamp(frame.y(), room.top(),
                                 std::max(room.top(), room.bottom() - frame.height() + 1)));
    }
    window_->show();
    surface_->watchPresses(window_->windowHandle());
    // A Wayland client can't place its own window, and a Wayland compositor's X window manager
    // ignores an X client's moves too: there only the compositor moves the window, which it
    // does when asked while a button is held.
    compositorPlacesWindow_ = compositorPlacesWindows();
    // Under Xwayland the compositor's shell decides where the window is listed, and GNOME
    // Shell would list a window that skips the taskbar nowhere at all: ask that of plain X11
    // window managers only.
    if (!compositorPlacesWindow_) keepOffTaskbar(window_.get());
}

void Form::SetIcon(const char* const* xpm) {
    window_->setWindowIcon(QPixmap(xpm));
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

Label* Form::labelAt(float x, float y) const {
    // The label painted last is the one on top.
    for (auto it = labels_.rbegin(); it != labels_.rend(); ++it)
        if ((*it)->contains(x, y)) return *it;
    return nullptr;
}
