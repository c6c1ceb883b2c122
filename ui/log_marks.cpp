// SPDX-License-Identifier: GPL-3.0-or-later
#include "log_marks.h"

#include "engine/results_log.h"
#include "overstrike.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <QString>

#include <cmath>

namespace {

// Text drawn at the given scale and cut down to its ink.
QImage ink(const QString& text, const QFont& font, const QColor& colour, qreal scale) {
    const QFontMetrics metrics(font);
    const QSize room(metrics.horizontalAdvance(text) + metrics.height(), 2 * metrics.height());
    QImage canvas((QSizeF(room) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(scale);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(colour);
    const QPointF origin(metrics.height() / 2.0, 1.5 * metrics.height());
    painter.drawText(origin, text);
    if (const qreal shift = overstrikeShift(font, scale); shift != 0.0)
        painter.drawText(origin + QPointF(shift, 0), text);
    painter.end();

    QRect box;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x)
            if (qAlpha(row[x]) != 0)
                box |= QRect(x, y, 1, 1);
    }
    QImage trimmed = canvas.copy(box);
    trimmed.setDevicePixelRatio(scale);
    return trimmed;
}

} // namespace

void LogMarks::draw(QPainter& painter, const QRect& cell, const QString& mark, const QFont& font,
                    const QColor& colour) {
    const qreal scale = painter.device()->devicePixelRatioF();
    const QString key = QStringLiteral("%1|%2x%3|%4|%5|%6")
                            .arg(mark)
                            .arg(cell.width())
                            .arg(cell.height())
                            .arg(font.key(), colour.name())
                            .arg(scale);
    QImage& image = images_[key];
    if (image.isNull()) {
        // A free row above every mark keeps a column of ticks apart. The tick may reach
        // into the next column, which on its line stays empty; the cross may not, since the
        // correct result follows it there.
        const bool tick = mark.toStdString() == tallywick::RightMark;
        const QSizeF room(tick ? cell.width() * 3 / 2 : cell.width() - 2, cell.height() - 1);
        QFont sized = font;
        for (int pixels = 2 * font.pixelSize(); pixels > 1; --pixels) {
            sized.setPixelSize(pixels);
            image = ink(mark, sized, colour, scale);
            if (image.deviceIndependentSize().width() <= room.width() &&
                image.deviceIndependentSize().height() <= room.height())
                break;
        }
    }
    // Centred in the cell below its free row, on whole device pixels so a bitmap stays sharp.
    const QSizeF size = image.deviceIndependentSize();
    const auto snap = [scale](qreal value) { return std::floor(value * scale) / scale; };
    const QPointF topLeft(cell.left() + std::max(0.0, snap((cell.width() - size.width()) / 2)),
                          cell.top() + 1 + snap((cell.height() - 1 - size.height()) / 2));
    painter.drawImage(topLeft, image);
}
