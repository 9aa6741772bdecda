// A caption broken into lines as a classic label breaks it: at spaces, to the label's width,
// each line centred, the first at the top.
#include "captionlayout.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

QString withoutTrailingSpaces(QString text) {
    while (text.endsWith(' '))
        text.chop(1);
    return text;
}

qsizetype endOfFittingLine(const QString& text, const QFontMetricsF& metrics, qreal width) {
    // Lines may end only where a word starts after spaces, and the spaces at the end of a line
    // take no room. A word too long for a line of its own is broken where it must be.
    qsizetype best = 0;
    for (qsizetype end = 1; end <= text.size(); ++end) {
        const bool wordStarts = end == text.size() || (text[end - 1] == ' ' && text[end] != ' ');
        if (!wordStarts) continue;
        if (metrics.horizontalAdvance(withoutTrailingSpaces(text.left(end))) > width) break;
        best = end;
    }
    if (best > 0) return best;
    qsizetype end = 1;
    while (end < text.size() && metrics.horizontalAdvance(text.left(end + 1)) <= width)
        ++end;
    return end;
}

} // namespace

CaptionLayout::CaptionLayout(const QString& text, const QFont& font, qreal width) : font_(font) {
    const QFontMetricsF metrics(font);
    lineSpacing_ = metrics.lineSpacing();
    QString rest = text;
    while (!rest.isEmpty()) {
        // Most captions fit on one line, which one measure settles: the count changes with
        // every slide, and each measure shapes the text anew.
        QString line = withoutTrailingSpaces(rest);
        qreal advance = metrics.horizontalAdvance(line);
        qsizetype end = rest.size();
        if (advance > width) {
            end = endOfFittingLine(rest, metrics, width);
            line = withoutTrailingSpaces(rest.left(end));
            advance = metrics.horizontalAdvance(line);
        }
        rest.remove(0, end);
        QStaticText staticText(line);
        staticText.setTextFormat(Qt::PlainText);
        staticText.prepare(QTransform(), font);
        lines_.push_back({staticText, (width - advance) / 2, advance});
    }
}

QRectF CaptionLayout::bounds() const {
    QRectF bounds;
    qreal y = 0;
    for (const Line& line : lines_) {
        bounds |= QRectF(line.x, y, line.width, lineSpacing_);
        y += lineSpacing_;
    }
    return bounds;
}

void CaptionLayout::draw(QPainter& painter, QPointF topLeft) const {
    painter.setFont(font_);
    qreal y = topLeft.y();
    for (const Line& line : lines_) {
        painter.drawStaticText(QPointF(topLeft.x() + line.x, y), line.text);
        y += lineSpacing_;
    }
}
