// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QStringView>

// The window's two pictures, the banner and the log background, as far as they show.
// They are compiled into the program as plain pixels, one 32-bit word 0xffRRGGBB per pixel
// (the layout of QImage::Format_RGB32 on a little-endian machine), row after row, stored
// uncompressed: the image is made around the program's own bytes, with nothing to decode or
// copy before the first frame. The artwork program writes them.
namespace pictures {

constexpr QSize BannerSize(502, 111);        // Image1's size
constexpr QSize LogBackgroundSize(327, 245); // the log box inside its border

// The picture of this name ("banner", "log_background") and logical size, at twice the
// pixels where the scale asks for more than one device pixel to the logical pixel. A null
// image if the program does not hold it at that size.
QImage load(QStringView name, QSize size, qreal scale);

} // namespace pictures
