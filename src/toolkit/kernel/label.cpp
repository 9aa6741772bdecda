// A windowless label: a rectangle with a back colour and a caption, painted on the form's
// surface and hit-tested by the form. It can hold the keyboard focus.
#include "label.h"

#include "captionlayout.h"
#include "colour.h"
#include "focuscue.h"
#include "form.h"
#include "qtfont.h"
#include "twips.h"

#include <QPainter>

Label::Label(Form& form, float left, float top, float width, float height)
    : form_(form), left_(left), top_(top), width_(width), height_(height) {
    form_.addLabel(this);
}

Label::~Label() {
    form_.removeLabel(this);
}

void Label::Move(float left, float top) {
    left_ = left;
    top_ = top;
    form_.labelChanged(*this);
}

void Label::SetBackColor(std::int32_t colour) {
    backColor_ = colour;
    form_.invalidate();
}

void Label::SetCaption(const std::string& caption) {
    caption_ = caption;
    layout_.reset();
    form_.labelChanged(*this);
}

void Label::SetFont(const Font& font) {
    font_ = font;
    layout_.reset();
    form_.invalidate();
}

void Label::SetFocus() {
    form_.focusLabel(this, false);
}

bool Label::contains(float x, float y) const {
    return x >= left_ && x < left_ + width_ && y >= top_ && y < top_ + height_;
}

void Label::paint(QPainter& painter) const {
    const QRect r = twips::toPixelRect(left_, top_, width_, height_);
    painter.fillRect(r, colour::toQColor(backColor_));
    if (caption_.empty()) return;
    if (!layout_)
        layout_ = std::make_unique<CaptionLayout>(QString::fromStdString(caption_), toQFont(font_),
                                                  r.width());
    painter.save();
    painter.setClipRect(r);
    painter.setPen(colour::toQColor(foreColor_));
    layout_->draw(painter, r.topLeft());
    painter.restore();
}

void Label::paintFocusCue(QPainter& painter) const {
    ::paintFocusCue(painter, twips::toPixelRect(left_, top_, width_, height_), 4);
}
