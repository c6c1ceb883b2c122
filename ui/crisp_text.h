// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the window's text comes out crisp, all in one place. The window is laid out for a Song
// face at small sizes, as Windows draws it: dark one-pixel strokes from the face's hand-tuned
// bitmaps, bold made by widening each stroke. Each measure, why, and the test that guards it:
//
// 1. The face (songFont): "宋体" where it exists, otherwise a Song face with the same metrics,
//    chosen once from the installed families; sizes in points at 96 dots per inch, set in
//    logical pixels so the layout holds on every screen. Without a Song face the program says
//    which package mends that.                          tst_song_face, tst_chinese_text
// 2. No antialiasing below two device pixels to the logical pixel (crispFont), as Windows draws
//    a Song face without font smoothing: up to 16 pixels the face's bitmaps, above them
//    outlines in whole dark pixels; at 1.5 device pixels thin strokes stay dark instead of
//    turning into grey hairlines. From two device pixels up, antialiasing keeps the outlines
//    smooth.
//                              tst_form1_layout (textIsCrispAndInItsColours, at 1, 1.5 and 2)
// 3. The scale (deviceScale): decided for each widget or picture from the screen it is on, so
//    a window moved to a denser screen takes that screen's rules (Form1::applyDeviceScale).
//                                                      tst_crisp_text (windowFollowsItsScreen)
// 4. Bold on dense screens (overstrikeShift): the Song faces have no bold, so Qt widens the
//    strokes by about a device pixel, which at one device pixel to the logical pixel is the
//    Windows look and on a denser screen looks light. There, painted bold text is drawn a
//    second time one device pixel to the right (drawOverstruck); a line edit, which draws its
//    own text, gets the same from OverstrikeEffect.
//                        tst_crisp_text (bold labels, log text and text boxes, at 1, 1.5 and 2)
// 5. Typed text as typed (asTyped, nulAsSymbol): invisible direction controls are left out so a
//    line reads left to right from its baseline; a NUL shows as ␀, which assistive technology
//    can also carry.                            tst_form1_layout (typedTextShowsLeftToRight)
// 6. The log's marks (LogMarks): "√" and "×" in the log's face at the largest size whose ink
//    fits the two-column cell the log gives them, under a free row; the ink is measured by
//    drawing, since a bitmap face's metrics do not say where it lies.
//                                              tst_form1_layout (marksStandInsideTheirLines)

#include <QFont>
#include <QGraphicsEffect>
#include <QHash>
#include <QImage>
#include <QPainter>

class QColor;
class QPaintDevice;
class QRect;
class QScreen;

// Device pixels to the logical pixel where a widget or an image draws; for a screen, before
// any window exists (the application's own font).
qreal deviceScale(const QPaintDevice& device);
qreal deviceScale(const QScreen* screen);

QFont songFont(double points, QFont::Weight weight);
// The font drawn without antialiasing where rule 2 asks for it, with it elsewhere.
QFont crispFont(QFont font, qreal scale);

// The shift, in logical pixels, of the second stroke of text in this font at this scale; 0 where
// none is needed.
qreal overstrikeShift(const QFont& font, qreal scale);

// Runs a drawing of text in the painter's font, and again shifted where rule 4 asks for it.
template <typename Draw>
void drawOverstruck(QPainter& painter, Draw draw);

QString asTyped(QString text);
QString nulAsSymbol(QString text);

// Overstrikes the text of a widget that draws its own text in font: the widget is drawn,
// then drawn again overstrikeShift() to the right inside its border, the darker pixel
// winning, which thickens dark text on a light field and nothing else. Where the shift is
// 0 it draws the widget once, as it is.
class OverstrikeEffect : public QGraphicsEffect {
    Q_OBJECT

public:
    OverstrikeEffect(const QFont& font, int border, QObject* parent)
        : QGraphicsEffect(parent)
        , font_(font)
        , border_(border) {}

protected:
    void draw(QPainter* painter) override;

private:
    QFont font_;
    int border_; // logical pixels left alone at each edge
};

class LogMarks {
public:
    // Draws mark centred in cell, below its free top row, at the largest size whose ink fits
    // room (which may reach past the cell).
    void draw(QPainter& painter, const QRect& cell, const QSizeF& room, const QString& mark,
              const QFont& font, const QColor& colour);

private:
    QHash<QString, QImage> images_; // by mark, cell, face, colour and scale
};

template <typename Draw>
void drawOverstruck(QPainter& painter, Draw draw) {
    draw();
    const qreal shift = overstrikeShift(painter.font(), deviceScale(*painter.device()));
    if (shift == 0.0)
        return;
    painter.save();
    painter.translate(shift, 0);
    draw();
    painter.restore();
}
