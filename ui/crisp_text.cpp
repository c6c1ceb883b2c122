// SPDX-License-Identifier: GPL-3.0-or-later
#include "crisp_text.h"

#include "startup_messages.h"

#include <QColor>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QStringList>

#include <cmath>

namespace {

// The Song faces the window is designed for, best first. Each carries hand-tuned bitmaps for
// the small sizes.
QStringList songFaces() {
#ifdef Q_OS_WIN
    return {QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("NSimSun")};
#else
    return {QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN")};
#endif
}

// The first Song face this system has, or an empty name. Asking for one face that exists
// spares the font database a fruitless search for each missing name, at every size.
QString songFamily() {
    static const QString family = [] {
        // The list of installed families is cheap to look through; asking for each name
        // would have fontconfig resolve it as an alias.
        const QStringList installed = QFontDatabase::families();
        for (const QString& candidate : songFaces())
            if (installed.contains(candidate))
                return candidate;
#ifndef Q_OS_WIN
        // Without it, Chinese text may come out as boxes; say once what would mend that.
        const bool anyChinese =
            !QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty();
        reportMissingPackage("缺少中文字体 AR PL UMing CN",
                             anyChinese ? "界面改用其他字体；" : "中文会显示成方框；",
                             "the Chinese face AR PL UMing CN is", "fonts-arphic-uming");
#endif
        return QString(); // the platform's default face and its own fallbacks
    }();
    return family;
}

// Text drawn at the given scale, overstruck as the log draws it, and cut down to its ink.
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
    drawOverstruck(painter, [&] { painter.drawText(origin, text); });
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

qreal deviceScale(const QPaintDevice& device) {
    return device.devicePixelRatioF();
}

qreal deviceScale(const QScreen* screen) {
    return screen ? screen->devicePixelRatio() : 1.0;
}

QFont songFont(double points, QFont::Weight weight) {
    const QString family = songFamily();
    QFont font = family.isEmpty() ? QFont() : QFont(family);
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    font.setWeight(weight);
    return font;
}

QFont crispFont(QFont font, qreal scale) {
    const QString family = songFamily();
    const bool aliased = !family.isEmpty() && font.family() == family && scale < 2.0;
    font.setStyleStrategy(aliased ? QFont::NoAntialias : QFont::PreferDefault);
    return font;
}

qreal overstrikeShift(const QFont& font, qreal scale) {
    return font.bold() && scale > 1.0 ? 1.0 / scale : 0.0;
}

// The marks are listed by hand: Qt::TextForceLeftToRight only sets the direction of the
// paragraph, and the marks inside it still turn runs round.
QString asTyped(QString text) {
    text.removeIf([](QChar c) {
        const char16_t u = c.unicode();
        return u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) ||
               (u >= 0x2066 && u <= 0x2069);
    });
    return text;
}

QString nulAsSymbol(QString text) {
    return text.replace(QChar(0), QChar(0x2400)); // ␀, the symbol for null
}

void OverstrikeEffect::draw(QPainter* painter) {
    QPoint offset;
    const QPixmap drawn = sourcePixmap(Qt::LogicalCoordinates, &offset, NoPad);
    if (drawn.isNull())
        return;
    painter->drawPixmap(offset, drawn);
    const qreal shift = overstrikeShift(font_, deviceScale(drawn));
    if (shift == 0.0)
        return;
    painter->save();
    const QSizeF size = drawn.deviceIndependentSize();
    // Inside the border, and one shift further from its left edge, which the second stroke
    // would otherwise thicken.
    painter->setClipRect(
        QRectF(offset, size).adjusted(border_ + shift, border_, -border_, -border_));
    painter->setCompositionMode(QPainter::CompositionMode_Darken);
    painter->drawPixmap(QPointF(offset) + QPointF(shift, 0), drawn);
    painter->restore();
}

void LogMarks::draw(QPainter& painter, const QRect& cell, const QSizeF& room, const QString& mark,
                    const QFont& font, const QColor& colour) {
    const qreal scale = deviceScale(*painter.device());
    const QString key = QStringLiteral("%1|%2x%3|%4x%5|%6|%7|%8")
                            .arg(mark)
                            .arg(cell.width())
                            .arg(cell.height())
                            .arg(room.width())
                            .arg(room.height())
                            .arg(font.key(), colour.name())
                            .arg(scale);
    QImage& image = images_[key];
    if (image.isNull()) {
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
