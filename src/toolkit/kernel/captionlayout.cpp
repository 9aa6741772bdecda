// A caption broken into lines as a classic label breaks it: at spaces, to the label's width,
// each line centred, the first at the top.
//
// A caption is set from the font's own glyphs and advances, kerned, as a classic label sets it,
// with none of the shaping that a text engine does for scripts that join or reorder their
// letters: the count changes with every slide, and shaping its new text would take longer than
// the rest of the slide on its way to the screen.
#include "captionlayout.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

QString withoutTrailingSpaces(QString text) {
    while (text.endsWith(' '))
        text.chop(1);
    return text;
}

// Where each glyph of a text stands on its line, and how far the line reaches.
struct SetLine {
    QList<quint32> glyphs;
    QList<QPointF> positions;
    qreal advance = 0;
};

SetLine set(const QRawFont& font, const QString& text) {
    SetLine line{font.glyphIndexesForString(text), {}, 0};
    for (const QPointF& advance :
         font.advancesForGlyphIndexes(line.glyphs, QRawFont::KernedAdvances)) {
        line.positions.append(QPointF(line.advance, 0));
        line.advance += advance.x();
    }
    return line;
}

qreal advanceOf(const QRawFont& font, const QString& text) {
    return set(font, text).advance;
}

qsizetype endOfFittingLine(const QString& text, const QRawFont& font, qreal width) {
    // Lines may end only where a word starts after spaces, and the spaces at the end of a line
    // take no room. A word too long for a line of its own is broken where it must be.
    qsizetype best = 0;
    for (qsizetype end = 1; end <= text.size(); ++end) {
        const bool wordStarts = end == text.size() || (text[end - 1] == ' ' && text[end] != ' ');
        if (!wordStarts) continue;
        if (advanceOf(font, withoutTrailingSpaces(text.left(end))) > width) break;
        best = end;
    }
    if (best > 0) return best;
    qsizetype end = 1;
    while (end < text.size() && advanceOf(font, text.left(end + 1)) <= width)
        ++end;
    return end;
}

} // namespace

CaptionLayout::CaptionLayout(const QFont& font, qreal width)
    : font_(QRawFont::fromFont(font)), width_(width) {
    const QFontMetricsF metrics(font);
    ascent_ = metrics.ascent();
    lineSpacing_ = metrics.lineSpacing();
}

void CaptionLayout::setText(const QString& text) {
    lines_.clear();
    QString rest = text;
    while (!rest.isEmpty()) {
        SetLine line = set(font_, withoutTrailingSpaces(rest));
        qsizetype end = rest.size();
        if (line.advance > width_) {
            end = endOfFittingLine(rest, font_, width_);
            line = set(font_, withoutTrailingSpaces(rest.left(end)));
        }
        rest.remove(0, end);
        QGlyphRun glyphs;
        glyphs.setRawFont(font_);
        glyphs.setGlyphIndexes(line.glyphs);
        glyphs.setPositions(line.positions);
        lines_.push_back({glyphs, (width_ - line.advance) / 2, line.advance});
    }
}

QRectF CaptionLayout::bounds() const {
    QRectF bounds;
    qreal y = 0;
    for (const Line& line : lines_) {
        // A line of spaces alone shows nothing.
        if (line.width > 0) bounds |= QRectF(line.x, y, line.width, lineSpacing_);
        y += lineSpacing_;
    }
    return bounds;
}

void CaptionLayout::draw(QPainter& painter, QPointF topLeft) const {
    // A glyph run stands on its baseline.
    qreal y = topLeft.y() + ascent_;
    for (const Line& line : lines_) {
        painter.drawGlyphRun(QPointF(topLeft.x() + line.x, y), line.glyphs);
        y += lineSpacing_;
    }
}
