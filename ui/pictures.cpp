// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures.h"

#include <QResource>
#include <QtGlobal>

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the pictures are stored little-endian");

namespace pictures {

QImage load(QStringView name, QSize size, qreal scale) {
    const int factor = scale > 1.0 ? 2 : 1;
    const QSize pixels = size * factor;
    const QResource resource(
        QStringLiteral(":/%1%2.rgb32").arg(name, factor == 2 ? QStringLiteral("@2x") : QString()));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() != qint64(pixels.width()) * pixels.height() * 4) {
        qWarning("Tallywick: the picture %s is missing or has the wrong size",
                 qPrintable(resource.fileName()));
        return QImage();
    }
    QImage image(resource.data(), pixels.width(), pixels.height(), QImage::Format_RGB32);
    image.setDevicePixelRatio(factor);
    return image;
}

} // namespace pictures
