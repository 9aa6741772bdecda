// A windowless label: a rectangle with a back colour and a caption, painted on the form's client
// area and hit-tested there. It can hold the keyboard focus.
#include "label.h"

#include "captionlayout.h"
#include "colour.h"
#include "focuscue.h"
#include "labelsite.h"
#include "qtfont.h"
#include "twips.h"

#include <QPainter>

Label::Label(LabelSite& site, float left, float top, float width, float height)
    : site_(site), left_(left), top_(top), width_(width), height_(height) {}

Label::~Label() = default;

void Label::Move(float left, float top) {
    // A label set where it stands repaints nothing, but a screen reader still hears of the labels
    // in the order the form touched them.
    if (left == left_ && top == top_) return site_.labelTouched(*this);
    const float oldLeft = left_, oldTop = top_;
    left_ = left;
    top_ = top;
    site_.labelMoved(*this, oldLeft, oldTop);
}

void Label::SetBackColor(std::int32_t colour) {
    // The rules set the big square's colour after every drag; only a new colour repaints.
    if (colour == backColor_) return;
    backColor_ = colour;
    site_.labelRestyled(*this);
}

void Label::SetCaption(const std::string& caption) {
    if (caption == caption_) return;
    // Only the caption's place repaints: the old caption's, where it was painted, and the new
    // one's.
    const QRect oldArea = layout_ ? captionArea() : QRect();
    caption_ = caption;
    if (layout_) layout_->setText(QString::fromStdString(caption_));
    site_.labelChanged(*this, oldArea);
}

void Label::SetFont(const Font& font) {
    font_ = font;
    layout_.reset();
    site_.labelRestyled(*this);
}

void Label::SetFocus() {
    site_.labelFocused(*this);
}

std::string Label::spokenName() const {
    std::string name = AccessibleName ? AccessibleName() : std::string();
    return name.empty() ? caption_ : name;
}

std::string Label::spokenDescription() const {
    return AccessibleDescription ? AccessibleDescription() : std::string();
}

bool Label::contains(float x, float y) const {
    return x >= left_ && x < left_ + width_ && y >= top_ && y < top_ + height_;
}

QRect Label::area() const {
    return twips::toPixelRect(left_, top_, width_, height_);
}

const CaptionLayout& Label::layout() const {
    if (!layout_) {
        layout_ = std::make_unique<CaptionLayout>(toQFont(font_), area().width());
        layout_->setText(QString::fromStdString(caption_));
    }
    return *layout_;
}

QRect Label::captionArea() const {
    if (caption_.empty()) return {};
    // A glyph's ink may reach a little past its advance and its line, and smoothing a pixel
    // further.
    const QRect r = area();
    return layout().bounds().translated(r.topLeft()).toAlignedRect().adjusted(-3, -2, 3, 2) & r;
}

void Label::paint(QPainter& painter) const {
    const QRect r = area();
    painter.fillRect(r, colour::toQColor(backColor_));
    if (caption_.empty()) return;
    painter.save();
    // Within whatever part of the surface is being painted.
    painter.setClipRect(r, Qt::IntersectClip);
    // Captions are drawn in a classic label's default text colour, black.
    painter.setPen(Qt::black);
    layout().draw(painter, r.topLeft());
    painter.restore();
}

void Label::paintFocusCue(QPainter& painter) const {
    ::paintFocusCue(painter, area(), 4);
}
