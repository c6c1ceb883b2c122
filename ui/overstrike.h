// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGraphicsEffect>

class QFont;
class QPainter;

// The Song faces have no bold of their own, so bold is synthesised: at one device pixel to
// the logical pixel Qt widens each stroke by about a pixel, as Windows does; on a denser
// screen it widens them by the same number of device pixels, which looks lighter there.
// Drawing bold text a second time, one device pixel to the right, makes up the difference.

// The horizontal shift, in logical pixels, of the second stroke for text in this font drawn
// at this scale; 0 where none is needed.
qreal overstrikeShift(const QFont& font, qreal scale);

// Overstrikes the text of a widget that draws its own text (a line edit): the widget is
// drawn, then drawn again one device pixel to the right inside its border, the darker
// pixel winning, which thickens dark text on a light field and nothing else.
class OverstrikeEffect : public QGraphicsEffect {
    Q_OBJECT

public:
    OverstrikeEffect(int border, QObject* parent)
        : QGraphicsEffect(parent)
        , border_(border) {}

protected:
    void draw(QPainter* painter) override;

private:
    int border_; // logical pixels left alone at each edge
};
