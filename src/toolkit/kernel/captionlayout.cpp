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
        const qsizetype end = endOfFittingLine(rest, metrics, width);
        const QString line = withoutTrailingSpaces(rest.left(end));
        rest.remove(0, end);
        QStaticText staticText(line);
        staticText.setTextFormat(Qt::PlainText);
        staticText.prepare(QTransform(), font);
        lines_.push_back({staticText, (width - metrics.horizontalAdvance(line)) / 2});
    }
}

void CaptionLayout::draw(QPainter& painter, QPointF topLeft) const {
    painter.setFont(font_);
    qreal y = topLeft.y();
    for (const Line& line : lines_) {
        painter.drawStaticText(QPointF(topLeft.x() + line.x, y), line.text);
        y += lineSpacing_;
    }
}
