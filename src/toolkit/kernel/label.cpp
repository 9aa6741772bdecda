// A windowless label: a rectangle with a back colour and a caption, painted on the form's client
// area and hit-tested there. It can hold the keyboard focus.
#include "label.h"

#include "colour.h"
#include "focuscue.h"
#include "labelsite.h"
#include "qtfont.h"
#include "twips.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace {

// A caption in lines as a classic label breaks it: at spaces, to the label's width. Qt breaks
// the lines, and shapes and orders each in the fonts that hold its characters.
std::unique_ptr<QTextLayout> layOut(QString text, const QFont& font, qreal width) {
    // Qt keeps the spaces that start a text on one line with the word after them, even where the
    // two overflow the label; a classic label ends the line after the spaces, which is how the
    // count comes to stand below its twelve spaces. Whether they overflow is told from the
    // characters' own advances, which asks the font for no layout of its own.
    qsizetype spaces = 0;
    while (spaces < text.size() && text[spaces] == u' ')
        ++spaces;
    if (spaces > 0 && spaces < text.size()) {
        const QFontMetricsF metrics(font);
        qreal advance = 0;
        for (qsizetype i = 0; i < text.size() && !(i > spaces && text[i] == u' '); ++i)
            advance += metrics.horizontalAdvance(text[i]);
        if (advance > width) text[spaces - 1] = QChar::LineSeparator;
    }
    auto layout = std::make_unique<QTextLayout>(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine())
        line.setLineWidth(width);
    layout->endLayout();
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
    // The lines that hold more than spaces, as Qt sets them, whichever fonts their glyphs come
    // from, and a quarter of a line around them for glyphs that reach beyond their line's box.
    const QTextLayout& text = layout();
    const qreal spacing = QFontMetricsF(text.font()).lineSpacing();
    QRectF lines;
    for (int i = 0; i < text.lineCount(); ++i) {
        const QTextLine line = text.lineAt(i);
        if (!text.text().mid(line.textStart(), line.textLength()).trimmed().isEmpty())
            lines |= QRectF(lineOrigin(i), QSizeF(line.naturalTextWidth(), spacing));
    }
    const int margin = static_cast<int>(std::ceil(spacing / 4));
    return lines.toAlignedRect().adjusted(-margin, -margin, margin, margin) & area();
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
