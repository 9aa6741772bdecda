// The focus cue: a dark ring with a light line in it, just inside a control's edge, which shows
// on any colour.
#pragma once

#include <QPainter>
#include <QRectF>

inline void paintFocusCue(QPainter& painter, const QRectF& rect, qreal inset) {
    const QRectF r = rect.adjusted(inset, inset, -inset, -inset);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 3));
    painter.drawRect(r);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(r);
    painter.restore();
}
