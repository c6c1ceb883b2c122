// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>

// The smallest rectangle of an image's area holding every pixel that counts as ink.
template <typename IsInk>
QRect inkBox(const QImage& image, QRect area, IsInk isInk) {
    QRect ink;
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isInk(image.pixel(x, y)))
                ink |= QRect(x, y, 1, 1);
    return ink;
}
