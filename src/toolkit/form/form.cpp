// The window: a fixed client area in twips that paints its windowless labels, made with it and let
// go with it, routes the mouse and the keys to its labels and handlers, and holds the keyboard
// focus.
#include "form.h"

#include "accessiblefactory.h"
#include "application.h"
#include "clientarea.h"
#include "focusring.h"
#include "formwindow.h"
#include "label.h"
#include "menu.h"
#include "screenreader.h"
#include "twips.h"

#include <QPixmap>
#include <QPushButton>
#include <QWindow>

Form::Form(float clientWidth, float clientHeight, float left, float top,
           std::span<const LabelArray::Design> labels)
    : clientWidth_(clientWidth), clientHeight_(clientHeight), labelArray_(*this, labels),
      reader_(std::make_unique<ScreenReader>(labels_)) {
    for (int i = 0; i < labelArray_.Count(); ++i)
        labels_.add(&labelArray_[i]);
    installAccessibleFactory();
    const QSize client(twips::toPixels(clientWidth), twips::toPixels(clientHeight));
    window_ =
        std::make_unique<FormWindow>(client, [this](bool forward) { return ring_->next(forward); });
    window_->move(twips::toPixels(left), twips::toPixels(top));
    clientArea_ = new ClientArea(*this, *window_);
    labels_.setClientArea(clientArea_);
    clientArea_->setGeometry(FormWindow::border, FormWindow::border, client.width(),
                             client.height());
    ring_ = std::make_unique<FocusRing>(*window_, *clientArea_, labels_, *reader_);
}

Form::~Form() {
    // A client hears that the labels' objects are gone while the window they lie in is still
    // there; then the window goes, with nothing left to say of them.
    reader_->labelsGone();
    labels_.clear();
}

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
    return clientArea_->colourAt(x, y);
}

void Form::Show() {
    if (Load) Load();
    if (!labels_.focusLabel()) ring_->focusFirstLabel();
    window_->present();
    clientArea_->watchInput(window_->windowHandle());
}

void Form::SetIcon(const char* const* xpm) {
    window_->setWindowIcon(QPixmap(xpm));
}

void Form::SetAccessibleName(const std::string& name) {
    window_->setAccessibleName(QString::fromStdString(name));
}

void Form::ShowTip(const Label& label, const std::string& text) {
    clientArea_->showTip(label, QString::fromStdString(text));
}

void Form::Announce(Label& label) {
    // The focus landing on a label is read whole already.
    if (labels_.focused() != &label) return label.SetFocus();
    reader_->announceAnew(label);
}

QWidget* Form::host() const {
    return clientArea_;
}
QWidget* Form::window() const {
    return window_.get();
}

bool Form::keyboardCue() const {
    return ring_->cue();
}

void Form::setCancel(QPushButton* button, bool cancel) {
    if (cancel)
        cancel_ = button;
    else if (cancel_ == button)
        cancel_ = nullptr;
}

bool Form::clickCancel() {
    if (!cancel_ || !cancel_->isEnabled() || !cancel_->isVisibleTo(window_.get())) return false;
    cancel_->click();
    return true;
}

void Form::mouse(Label* target, bool down, short button, short shift, float x, float y) {
    if (Ended()) return;
    // A label hears of the pointer relative to its own corner.
    if (!target) {
        if (const MouseHandler& handler = down ? MouseDown : MouseMove)
            handler(button, shift, x, y);
    } else if (const MouseHandler& handler = down ? target->MouseDown : target->MouseMove) {
        handler(button, shift, x - target->Left(), y - target->Top());
    }
}

void Form::dblClick() {
    if (!Ended() && DblClick) DblClick();
}

void Form::addMenu(Menu& menu) {
    menus_.push_back(&menu);
}

void Form::contextMenu(QPoint at, bool byKey) {
    contextAt_ = at;
    contextByKey_ = byKey;
    if (!Ended() && ContextMenu) ContextMenu();
}

void Form::PopupMenu(const Menu& menu) {
    menu.popup(window_.get(), contextAt_, contextByKey_);
}

bool Form::keyTakenByForm(short keyCode, short shift) {
    if (keyCode && KeyDown) KeyDown(keyCode, shift);
    if (Ended()) return true;
    if (keyCode == vbKeyEscape && clickCancel()) return true;
    // The keys that desktops give the context menu open it where the focus is.
    if (keyCode == vbKeyApps || (keyCode == vbKeyF10 && shift == 1)) {
        contextMenu(clientArea_->focusPoint(), true);
        return true;
    }
    for (const Menu* menu : menus_)
        if (menu->clickShortcut(keyCode, shift)) return true;
    return false;
}

bool Form::keyTakenByLabel(short keyCode, short shift) {
    const Label* label = labels_.focused();
    if (!label || Ended()) return false;
    if (label->KeyDown) label->KeyDown(keyCode, shift);
    return true;
}

void Form::labelRestyled(const Label& label) {
    clientArea_->invalidate(label);
}

void Form::labelTouched(const Label& label) {
    reader_->labelChanged(label);
}

void Form::labelChanged(const Label& label, const QRect& oldArea) {
    clientArea_->invalidate(oldArea | label.captionArea());
    reader_->labelChanged(label);
}

void Form::labelMoved(const Label& label, float oldLeft, float oldTop) {
    // One rectangle from where the label stood to where it stands: a slide repaints the cells it
    // crossed in one piece rather than each on its own.
    clientArea_->invalidate(twips::toPixelRect(oldLeft, oldTop, label.Width(), label.Height()) |
                            label.area());
    reader_->labelChanged(label);
}

void Form::labelFocused(Label& label) {
    ring_->focusLabel(&label, false);
}
