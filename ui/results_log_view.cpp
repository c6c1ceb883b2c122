// SPDX-License-Identifier: GPL-3.0-or-later
#include "results_log_view.h"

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
        const QString text = QString::fromStdString(piece.text);
        if (piece.y != lineTop || lines.isEmpty())
            lines << text;
        else
            lines.last() += QLatin1Char(' ') + text;
        lineTop = piece.y;
    }
    return lines.join(QLatin1Char('\n'));
}

void ResultsLogView::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    const QRect area = contentsRect();
    if (background_.isNull()) {
        // Only the top-left corner of the picture shows; decode just that part.
        QImageReader reader(QStringLiteral(":/log_background.jpg"), "jpeg");
        reader.setAutoDetectImageFormat(false); // ask the JPEG plugin alone, load no other
        reader.setClipRect(QRect(QPoint(0, 0), area.size()));
        background_ = reader.read();
    }

    QPainter painter(this);
    painter.setClipRect(area);
    painter.drawImage(area.topLeft(), background_);
    painter.setPen(palette().color(QPalette::WindowText));
    const int ascent = fontMetrics().ascent();
    for (const tallywick::PlacedText& piece : log_.pieces())
        painter.drawText(area.topLeft() + QPoint(piece.x, piece.y + ascent),
                         QString::fromStdString(piece.text));

    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = area;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}
