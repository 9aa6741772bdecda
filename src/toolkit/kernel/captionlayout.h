// A caption broken into lines as a classic label breaks it: at spaces, to the label's width,
// each line centred, the first at the top.
#pragma once

#include <QGlyphRun>
#include <QRawFont>
#include <QString>
#include <vector>

class QFont;
class QPainter;

class CaptionLayout {
  public:
    // No text yet, in a font, on a label of a width in logical pixels.
    CaptionLayout(const QFont& font, qreal width);

    void setText(const QString& text);

    void draw(QPainter& painter, QPointF topLeft) const;
    // Where the lines lie, relative to the top-left corner they are drawn at.
    QRectF bounds() const;

  private:
    struct Line {
        QGlyphRun glyphs;
        qreal x;
        qreal width;
    };

    // The font is looked up once: a new caption only sets its glyphs.
    QRawFont font_;
    qreal width_;
    qreal ascent_;
    qreal lineSpacing_;
    std::vector<Line> lines_;
};
