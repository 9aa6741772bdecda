// A caption broken into lines as a classic label breaks it: at spaces, to the label's width,
// each line centred, the first at the top.
#pragma once

#include <QFont>
#include <QStaticText>
#include <QString>
#include <vector>

class QPainter;

class CaptionLayout {
  public:
    CaptionLayout(const QString& text, const QFont& font, qreal width);

    void draw(QPainter& painter, QPointF topLeft) const;
    // Where the lines lie, relative to the top-left corner they are drawn at.
    QRectF bounds() const;

  private:
    struct Line {
        QStaticText text;
        qreal x;
        qreal width;
    };

    QFont font_;
    qreal lineSpacing_;
    std::vector<Line> lines_;
};
