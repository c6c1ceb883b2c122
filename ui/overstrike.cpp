// SPDX-License-Identifier: GPL-3.0-or-later
#include "overstrike.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

qreal overstrikeShift(const QFont& font, qreal scale) {
    return font.bold() && scale > 1.0 ? 1.0 / scale : 0.0;
}

void OverstrikeEffect::draw(QPainter* painter) {
    QPoint offset;
    const QPixmap drawn = sourcePixmap(Qt::LogicalCoordinates, &offset, NoPad);
    if (drawn.isNull())
        return;
    const qreal scale = drawn.devicePixelRatio();
    painter->drawPixmap(offset, drawn);
    if (scale <= 1.0)
        return;
    painter->save();
    const QSizeF size = drawn.deviceIndependentSize();
    // Inside the border, and a device pixel further from its left edge, which the second
    // stroke would otherwise thicken.
    painter->setClipRect(
        QRectF(offset, size).adjusted(border_ + 1.0 / scale, border_, -border_, -border_));
    painter->setCompositionMode(QPainter::CompositionMode_Darken);
    painter->drawPixmap(QPointF(offset) + QPointF(1.0 / scale, 0), drawn);
    painter->restore();
}
