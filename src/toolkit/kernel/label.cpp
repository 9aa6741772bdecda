// A windowless label: a rectangle with a back colour and a caption, painted on the form's client
// area and hit-tested there. It can hold the keyboard focus.
#include "label.h"

#include "colour.h"
#include "focuscue.h"
#include "labelsite.h"
#include "qtfont.h"
#include "twips.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

namespace {

void breakLines(QTextLayout& layout, qreal width) {
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(width);
    layout.endLayout();
}

// A caption in lines as a classic label breaks it: at spaces, to the label's width. Qt breaks
// the lines, and shapes and orders each in the fonts that hold its characters.
std::unique_ptr<QTextLayout> layOut(QString text, const QFont& font, qreal width) {
    auto layout = std::make_unique<QTextLayout>(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    breakLines(*layout, width);
    // Qt keeps the spaces that start a text on one line with the word after them, even where the
    // two overflow the label; a classic label ends the line after the spaces, which is how the
    // count comes to stand below its twelve spaces.
    if (text.startsWith(' ') && layout->lineAt(0).naturalTextWidth() > width) {
        qsizetype spaces = 0;
        while (text[spaces] == ' ')
            ++spaces;
        text[spaces - 1] = QChar::LineSeparator;
        layout->setText(text);
        breakLines(*layout, width);
    }
    return layout;
}

} // namespace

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
    const QRect oldArea = captionArea();
    caption_ = caption;
    layout_.reset();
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

const QTextLayout& Label::layout() const {
    if (!layout_)
        layout_ = layOut(QString::fromStdString(caption_), toQFont(font_), area().width());
    return *layout_;
}

QPointF Label::lineOrigin(int line) const {
    // The first line at the top, each centred, one line spacing of the font below the one
    // before. Each is centred to the exact fraction of a pixel, as a classic label places it:
    // Qt's own centring rounds to a 64th of a pixel, which shades the count otherwise at scale 2.
    const QRect r = area();
    const QTextLayout& text = layout();
    return {r.left() + (r.width() - text.lineAt(line).naturalTextWidth()) / 2,
            r.top() + line * QFontMetricsF(text.font()).lineSpacing()};
}

QRect Label::captionArea() const {
    if (caption_.empty()) return {};
    // The ink of the glyphs as Qt sets them, whichever fonts they come from, and a pixel or two
    // of smoothing around it.
    QRectF ink;
    const QTextLayout& text = layout();
    for (int i = 0; i < text.lineCount(); ++i)
        for (const QGlyphRun& glyphs : text.lineAt(i).glyphRuns())
            ink |= glyphs.boundingRect().translated(lineOrigin(i));
    return ink.toAlignedRect().adjusted(-2, -2, 2, 2) & area();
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
    const QTransform transform = painter.transform();
    for (int i = 0; i < layout().lineCount(); ++i) {
        painter.setTransform(transform);
        painter.translate(lineOrigin(i));
        layout().lineAt(i).draw(&painter, QPointF(0, 0));
    }
    painter.restore();
}

void Label::paintFocusCue(QPainter& painter) const {
    ::paintFocusCue(painter, area(), 4);
}
