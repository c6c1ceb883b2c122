// SPDX-License-Identifier: GPL-3.0-or-later
#include "classic_style.h"

#include "crisp_text.h"

#include <QFrame>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionFrame>

namespace {

// The classic 2-pixel 3-D border: an outer and an inner line, each 1 logical pixel wide,
// top and left in the first colours, bottom and right in the second; the same lines Qt
// draws at one device pixel to the logical pixel.
void drawWinPanel(QPainter* painter, const QRect& r, const QColor& outerTopLeft,
                  const QColor& outerBottomRight, const QColor& innerTopLeft,
                  const QColor& innerBottomRight) {
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
    if (w < 5 || h < 5)
        return;
    painter->fillRect(x, y, w - 1, 1, outerTopLeft);
    painter->fillRect(x, y, 1, h - 1, outerTopLeft);
    painter->fillRect(x, y + h - 1, w, 1, outerBottomRight);
    painter->fillRect(x + w - 1, y, 1, h, outerBottomRight);
    painter->fillRect(x + 1, y + 1, w - 3, 1, innerTopLeft);
    painter->fillRect(x + 1, y + 1, 1, h - 3, innerTopLeft);
    painter->fillRect(x + 1, y + h - 2, w - 2, 1, innerBottomRight);
    painter->fillRect(x + w - 2, y + 1, 1, h - 2, innerBottomRight);
}

void drawSunkenPanel(QPainter* painter, const QRect& rect, const QPalette& palette,
                     const QColor& innerBottomRight) {
    drawWinPanel(painter, rect, palette.dark().color(), palette.light().color(),
                 palette.shadow().color(), innerBottomRight);
}

} // namespace

ClassicStyle::ClassicStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

void ClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    // A text box's border, as the classic style draws it: its inner bottom-right line in
    // the window's colour.
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (element == PE_Frame && frame && frame->lineWidth == 2 && (frame->state & State_Sunken)) {
        drawSunkenPanel(painter, frame->rect, frame->palette, frame->palette.window().color());
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ClassicStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (element == CE_ShapedFrame && frame && frame->frameShape == QFrame::WinPanel &&
        (frame->state & State_Sunken)) {
        drawSunkenPanel(painter, frame->rect, frame->palette, frame->palette.midlight().color());
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void ClassicStyle::drawItemText(QPainter* painter, const QRect& rect, int flags,
                                const QPalette& palette, bool enabled, const QString& text,
                                QPalette::ColorRole textRole) const {
    drawOverstruck(*painter, [&] {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
    });
}
