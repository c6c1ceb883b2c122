// SPDX-License-Identifier: GPL-3.0-or-later
#include "results_log_view.h"

#include "overstrike.h"

#include <QAccessibleWidget>
#include <QImageReader>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace {

// Assistive technology meets the log as text: its name, then its lines as the description.
QAccessibleInterface* logAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("ResultsLogView") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StaticText);
    return nullptr;
}

// Typed text is shown as typed, left to right: the invisible marks that would turn runs of
// it round (right-to-left marks, embeddings, overrides, isolates) are left out, and the
// line reads left to right from its fixed baseline.
QString asTyped(QString text) {
    text.removeIf([](QChar c) {
        const char16_t u = c.unicode();
        return u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) ||
               (u >= 0x2066 && u <= 0x2069);
    });
    return text;
}

void drawLogText(QPainter& painter, QPointF baseline, const QString& text, qreal overstrike) {
    painter.drawText(baseline, text);
    if (overstrike != 0.0)
        painter.drawText(baseline + QPointF(overstrike, 0), text);
}

} // namespace

ResultsLogView::ResultsLogView(QWidget* parent)
    : QFrame(parent)
    , metrics_(*this)
    , log_(metrics_) {
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken); // 2 pixels on each side
    setFocusPolicy(Qt::StrongFocus);
    static const bool factoryInstalled = (QAccessible::installFactory(logAccessible), true);
    Q_UNUSED(factoryInstalled);
}

void ResultsLogView::changeLog(const std::function<void(tallywick::ResultsLog&)>& change) {
    change(log_);
    logChanged();
}

void ResultsLogView::logChanged() {
    setAccessibleDescription(logText());
    update();
}

QString ResultsLogView::logText() const {
    QStringList lines;
    int lineTop = -1;
    for (const tallywick::PlacedText& piece : log_.pieces()) {
        QString text = QString::fromStdString(piece.text);
        // The accessibility bus cannot carry a NUL, which would cut the text short there.
        text.replace(QChar(0), QChar(0x2400)); // ␀, the symbol for null
        if (piece.y != lineTop || lines.isEmpty())
            lines << text;
        else
            lines.last() += QLatin1Char(' ') + text;
        lineTop = piece.y;
    }
    return lines.join(QLatin1Char('\n'));
}

void ResultsLogView::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    log_.setVisibleHeight(contentsRect().height());
}

void ResultsLogView::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    const QRect area = contentsRect();
    // The picture drawn at twice the size, where the screen has the pixels for it.
    const qreal pictureScale = devicePixelRatioF() > 1.0 ? 2.0 : 1.0;
    if (background_.isNull() || background_.devicePixelRatio() != pictureScale)
        background_ = logBackground(area.size(), pictureScale);

    QPainter painter(this);
    painter.setClipRect(area);
    painter.drawImage(area.topLeft(), background_);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setLayoutDirection(Qt::LeftToRight);
    const QFontMetrics metrics = fontMetrics();
    const int cellWidth = metrics_.textWidth(tallywick::RightMark);
    const qreal overstrike = overstrikeShift(font(), devicePixelRatioF());
    for (const tallywick::PlacedText& piece : log_.pieces()) {
        const QPoint topLeft = area.topLeft() + QPoint(piece.x, piece.y);
        const QString text = QString::fromStdString(piece.text);
        if (QtTextMetrics::isMark(piece.text))
            marks_.draw(painter, QRect(topLeft, QSize(cellWidth, metrics.height())), text, font(),
                        palette().color(QPalette::WindowText));
        else
            drawLogText(painter, topLeft + QPoint(0, metrics.ascent()), asTyped(text), overstrike);
    }

    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = area;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

QImage ResultsLogView::logBackground(QSize area, qreal pictureScale) {
    // Only the top-left corner of the picture shows; decode just that part.
    QImageReader reader(pictureScale > 1.0 ? QStringLiteral(":/log_background@2x.jpg")
                                           : QStringLiteral(":/log_background.jpg"),
                        "jpeg");
    reader.setAutoDetectImageFormat(false); // ask the JPEG plugin alone, load no other
    reader.setClipRect(QRect(QPoint(0, 0), area * pictureScale));
    QImage picture = reader.read();
    picture.setDevicePixelRatio(pictureScale);
    return picture;
}
