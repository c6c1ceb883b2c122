// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// Qt's classic Windows style, the look the window is laid out for (etched frames with their
// captions on the line, sunken boxes, raised buttons), with two mends for screens with
// more than one device pixel to the logical pixel:
//  - the sunken 2-pixel border of text boxes and the log box is drawn 2 logical pixels
//    wide, as at one device pixel; Qt draws it in device pixels there and leaves a light
//    gap between border and field;
//  - bold text in labels is drawn again one device pixel to the right (see crisp_text.h).
class ClassicStyle : public QProxyStyle {
    Q_OBJECT

public:
    ClassicStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                      bool enabled, const QString& text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;
};
