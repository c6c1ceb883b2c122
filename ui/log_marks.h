// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QImage>

class QColor;
class QFont;
class QPainter;
class QRect;
class QString;

// The log's marks, "√" and "×". Each is drawn in the log's face at the largest size whose
// ink fits its two-column cell below a free row: as legible as the text beside it, and
// never touching the line above. The face's own metrics do not say where a bitmap glyph's
// ink lies, so the ink is measured by drawing it.
class LogMarks {
public:
    void draw(QPainter& painter, const QRect& cell, const QString& mark, const QFont& font,
              const QColor& colour);

private:
    QHash<QString, QImage> images_; // by mark, cell, face, colour and scale
};
