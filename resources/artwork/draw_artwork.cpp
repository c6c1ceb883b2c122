// SPDX-License-Identifier: GPL-3.0-or-later
// Draws Tallywick's artwork: the title banner, the background of the results log, the
// application icon and the picture at the side of the Windows installer's first and last
// pages. Run it after changing a drawing and commit what it writes:
//     cmake --build build --target tallywick_artwork
//     QT_QPA_PLATFORM=offscreen build/resources/artwork/tallywick_artwork resources
// The banner and the background come at their designed size and at twice that (@2x), as
// far as the window shows them.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QtEndian>

#include <cmath>
#include <cstdio>

namespace {

// A six-armed snowflake with two pairs of branches on every arm.
void drawSnowflake(QPainter& painter, QPointF centre, qreal radius, const QColor& colour) {
    painter.save();
    painter.translate(centre);
    painter.setPen(QPen(colour, std::max(1.0, radius / 9.0), Qt::SolidLine, Qt::RoundCap));
    for (int arm = 0; arm < 6; ++arm) {
        painter.drawLine(QPointF(0, 0), QPointF(0, -radius));
        for (qreal at : {0.45, 0.7}) {
            const qreal branch = radius * (1.0 - at) * 0.6;
            painter.drawLine(QPointF(0, -radius * at), QPointF(-branch, -radius * at - branch));
            painter.drawLine(QPointF(0, -radius * at), QPointF(branch, -radius * at - branch));
        }
        painter.rotate(60);
    }
    painter.restore();
}

// Soft flakes of snow scattered over an area.
void drawSnowfall(QPainter& painter, QRectF area, int flakes, quint32 seed) {
    QRandomGenerator random(seed);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < flakes; ++i) {
        const QPointF at(area.left() + random.bounded(area.width()),
                         area.top() + random.bounded(area.height()));
        const qreal radius = 0.8 + random.bounded(3.0);
        QRadialGradient glow(at, radius);
        glow.setColorAt(0, QColor(255, 255, 255, 230));
        glow.setColorAt(1, QColor(255, 255, 255, 0));
        painter.setBrush(glow);
        painter.drawEllipse(at, radius, radius);
    }
}

// A picture of the given size in logical pixels, drawn with scale device pixels to each.
QImage canvas(QSize size, int scale, QImage::Format format) {
    QImage image(size * scale, format);
    image.fill(Qt::transparent);
    return image;
}

QImage drawBanner(int scale) {
    const QRect area(0, 0, 502, 111);
    QImage image = canvas(area.size(), scale, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);

    QLinearGradient ice(0, 0, 0, 111);
    ice.setColorAt(0, QColor(0xEE, 0xF8, 0xFD));
    ice.setColorAt(1, QColor(0xC6, 0xE6, 0xF5));
    painter.fillRect(area, ice);
    drawSnowfall(painter, area, 140, 7);

    // The name in a heavy slanted face, sheared a little more like a brush stroke.
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(72);
    font.setBold(true);
    font.setItalic(true);
    QPainterPath name;
    name.addText(0, 0, font, QStringLiteral("Tallywick"));
    const QRectF bounds = name.boundingRect();
    QTransform place;
    place.translate(24 - bounds.left(), (111 - bounds.height()) / 2 - bounds.top());
    place.shear(-0.12, 0);
    name = place.map(name);

    painter.setPen(QPen(QColor(0x1E, 0x3A, 0x1E), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(name);
    QLinearGradient green(0, 20, 0, 95);
    green.setColorAt(0, QColor(0x7E, 0xD9, 0x57));
    green.setColorAt(1, QColor(0x1F, 0x8F, 0x2C));
    painter.setPen(Qt::NoPen);
    painter.setBrush(green);
    painter.drawPath(name);

    drawSnowflake(painter, QPointF(452, 55), 34, QColor(0x9C, 0xC8, 0xE0));
    drawSnowflake(painter, QPointF(450, 53), 34, Qt::white);
    return image;
}

QPainterPath heartPath(QPointF centre, qreal size) {
    QPainterPath heart;
    const qreal s = size / 2;
    heart.moveTo(centre.x(), centre.y() + s * 0.9);
    heart.cubicTo(centre.x() - s * 1.6, centre.y() - s * 0.1, centre.x() - s * 0.9,
                  centre.y() - s * 1.3, centre.x(), centre.y() - s * 0.55);
    heart.cubicTo(centre.x() + s * 0.9, centre.y() - s * 1.3, centre.x() + s * 1.6,
                  centre.y() - s * 0.1, centre.x(), centre.y() + s * 0.9);
    return heart;
}

QImage drawLogBackground(int scale) {
    const QRect area(0, 0, 800, 600);
    QImage image = canvas(area.size(), scale, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);

    QRadialGradient sky(QPointF(400, 300), 560);
    sky.setColorAt(0, QColor(0xF4, 0xFA, 0xFE));
    sky.setColorAt(1, QColor(0xCB, 0xE4, 0xF4));
    painter.fillRect(area, sky);
    drawSnowfall(painter, area, 900, 11);

    QRandomGenerator random(5);
    for (int i = 0; i < 22; ++i) {
        const QPointF at(random.bounded(800.0), random.bounded(600.0));
        drawSnowflake(painter, at, 8 + random.bounded(22.0), QColor(255, 255, 255, 210));
    }

    // A glass heart: a pale translucent body, a deeper rim and a bright highlight.
    const QPainterPath heart = heartPath(QPointF(400, 310), 230);
    QLinearGradient glass(300, 190, 500, 420);
    glass.setColorAt(0, QColor(255, 255, 255, 170));
    glass.setColorAt(1, QColor(0x8F, 0xC3, 0xE6, 150));
    painter.setBrush(glass);
    painter.setPen(QPen(QColor(0x6F, 0xA8, 0xD0, 200), 3));
    painter.drawPath(heart);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 190));
    painter.drawEllipse(QPointF(345, 250), 26, 12);
    return image;
}

// A glossy dark-grey bauble with a blue-and-white square face on it.
QImage drawIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 64.0, size / 64.0);

    QRadialGradient body(QPointF(24, 22), 40);
    body.setColorAt(0, QColor(0x8A, 0x8F, 0x96));
    body.setColorAt(0.55, QColor(0x3A, 0x3E, 0x44));
    body.setColorAt(1, QColor(0x12, 0x14, 0x17));
    painter.setPen(Qt::NoPen);
    painter.setBrush(body);
    painter.drawEllipse(QRectF(2, 2, 60, 60));

    const QRectF face(19, 19, 26, 26);
    painter.fillRect(face, QColor(0xF5, 0xF8, 0xFC));
    QPainterPath blueHalf;
    blueHalf.moveTo(face.topLeft());
    blueHalf.lineTo(face.topRight());
    blueHalf.lineTo(face.bottomLeft());
    blueHalf.closeSubpath();
    painter.fillPath(blueHalf, QColor(0x1E, 0x6F, 0xD9));
    painter.setPen(QPen(QColor(0x0B, 0x2A, 0x55), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(face);

    QLinearGradient gloss(0, 4, 0, 30);
    gloss.setColorAt(0, QColor(255, 255, 255, 160));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    painter.drawEllipse(QRectF(12, 5, 40, 22));
    return image;
}

// --- ICO writing -------------------------------------------------------------------------

void appendLE(QByteArray& out, quint32 value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

int rowBytes(int bitsPerRow) {
    return (bitsPerRow + 31) / 32 * 4;
}

// The 1-bit AND mask: set where the icon is transparent. Rows bottom-up, as in a DIB.
QByteArray andMask(const QImage& image) {
    const int stride = rowBytes(image.width());
    QByteArray mask(stride * image.height(), '\0');
    for (int y = 0; y < image.height(); ++y) {
        char* row = mask.data() + (image.height() - 1 - y) * stride;
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) < 128)
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
    }
    return mask;
}

QByteArray dibHeader(int size, int bitCount, qsizetype imageBytes) {
    QByteArray header;
    appendLE(header, 40, 4);
    appendLE(header, static_cast<quint32>(size), 4);
    appendLE(header, static_cast<quint32>(2 * size), 4); // colour rows and mask rows
    appendLE(header, 1, 2);
    appendLE(header, static_cast<quint32>(bitCount), 2);
    appendLE(header, 0, 4); // uncompressed
    appendLE(header, static_cast<quint32>(imageBytes), 4);
    appendLE(header, 0, 4);
    appendLE(header, 0, 4);
    appendLE(header, 0, 4);
    appendLE(header, 0, 4);
    return header;
}

// The sixteen colours of the classic Windows palette.
QList<QRgb> sixteenColours() {
    return {0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080,
            0xFF008080, 0xFFC0C0C0, 0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00,
            0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};
}

QByteArray palettedBitmap(const QImage& image, int bitCount) {
    const QImage opaque = image.convertToFormat(QImage::Format_RGB32);
    const QImage indexed =
        bitCount == 4
            ? opaque.convertToFormat(QImage::Format_Indexed8, sixteenColours(), Qt::ThresholdDither)
            : opaque.convertToFormat(QImage::Format_Indexed8, Qt::DiffuseDither);
    const int colours = 1 << bitCount;
    const int stride = rowBytes(image.width() * bitCount);
    QByteArray pixels(stride * image.height(), '\0');
    for (int y = 0; y < image.height(); ++y) {
        char* row = pixels.data() + (image.height() - 1 - y) * stride;
        const uchar* source = indexed.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (bitCount == 8)
                row[x] = static_cast<char>(source[x]);
            else
                row[x / 2] = static_cast<char>(row[x / 2] | (source[x] << (x % 2 ? 0 : 4)));
        }
    }
    const QByteArray mask = andMask(image);
    QByteArray out = dibHeader(image.width(), bitCount, pixels.size() + mask.size());
    const QList<QRgb> table = indexed.colorTable();
    for (int i = 0; i < colours; ++i) {
        const QRgb c = i < table.size() ? table[i] : 0;
        appendLE(out, static_cast<quint32>(qBlue(c) | qGreen(c) << 8 | qRed(c) << 16), 4);
    }
    return out + pixels + mask;
}

QByteArray trueColourBitmap(const QImage& image) {
    QByteArray pixels;
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            appendLE(pixels,
                     static_cast<quint32>(qBlue(c) | qGreen(c) << 8 | qRed(c) << 16 |
                                          static_cast<quint32>(qAlpha(c)) << 24),
                     4);
        }
    const QByteArray mask = andMask(image);
    return dibHeader(image.width(), 32, pixels.size() + mask.size()) + pixels + mask;
}

QByteArray pngData(const QImage& image) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

struct IconEntry {
    int size;
    int bitCount; // 4, 8 or 32
    bool png;
};

QByteArray iconFile() {
    const IconEntry entries[] = {{48, 4, false},  {32, 4, false},  {24, 4, false},  {16, 4, false},
                                 {256, 32, true}, {48, 8, false},  {32, 8, false},  {24, 8, false},
                                 {16, 8, false},  {64, 32, false}, {48, 32, false}, {32, 32, false},
                                 {24, 32, false}, {16, 32, false}};
    const int count = static_cast<int>(std::size(entries));
    QByteArray directory;
    appendLE(directory, 0, 2);
    appendLE(directory, 1, 2); // an icon, not a cursor
    appendLE(directory, static_cast<quint32>(count), 2);
    QByteArray images;
    const int firstImage = 6 + 16 * count;
    for (const IconEntry& entry : entries) {
        const QImage image = drawIcon(entry.size);
        const QByteArray data = entry.png              ? pngData(image)
                                : entry.bitCount == 32 ? trueColourBitmap(image)
                                                       : palettedBitmap(image, entry.bitCount);
        directory.append(static_cast<char>(entry.size % 256));
        directory.append(static_cast<char>(entry.size % 256));
        directory.append(static_cast<char>(entry.bitCount == 4 ? 16 : 0));
        directory.append('\0');
        appendLE(directory, 1, 2);
        appendLE(directory, static_cast<quint32>(entry.bitCount), 2);
        appendLE(directory, static_cast<quint32>(data.size()), 4);
        appendLE(directory, static_cast<quint32>(firstImage + images.size()), 4);
        images += data;
    }
    return directory + images;
}

// The installer's side picture, 164 by 314 pixels as its pages have room for: the icon on
// the banner's sky and snow.
QImage drawInstallerSide() {
    const QRect area(0, 0, 164, 314);
    QImage image = canvas(area.size(), 1, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ice(0, 0, 0, area.height());
    ice.setColorAt(0, QColor(0xEE, 0xF8, 0xFD));
    ice.setColorAt(1, QColor(0xC6, 0xE6, 0xF5));
    painter.fillRect(area, ice);
    drawSnowfall(painter, area, 60, 13);
    drawSnowflake(painter, QPointF(36, 46), 22, Qt::white);
    drawSnowflake(painter, QPointF(130, 262), 26, Qt::white);
    painter.drawImage(QPointF((area.width() - 96) / 2.0, (area.height() - 96) / 2.0), drawIcon(96));
    return image;
}

// The part of a picture that shows in the window, as the window reads it: one 32-bit word
// 0xffRRGGBB per pixel, little-endian, row after row, nothing else (see ui/pictures.h).
// What shows of each in the window: the banner whole, the log background in the log box.
constexpr QSize BannerShown(502, 111);
constexpr QSize LogShown(327, 245);

bool saveRaw(const QImage& image, QSize shown, int scale, const QString& path) {
    const QImage part =
        image.copy(QRect(QPoint(0, 0), shown * scale)).convertToFormat(QImage::Format_RGB32);
    QByteArray bytes;
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x) {
            const QRgb pixel = part.pixel(x, y) | 0xFF000000u;
            char word[4];
            qToLittleEndian<quint32>(pixel, word);
            bytes.append(word, 4);
        }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    QFile icon(out.filePath(QStringLiteral("tallywick.ico")));
    // Each picture at its designed size and at twice that, for screens with two device
    // pixels to each logical pixel.
    const bool written =
        saveRaw(drawBanner(1), BannerShown, 1, out.filePath(QStringLiteral("banner.rgb32"))) &&
        saveRaw(drawBanner(2), BannerShown, 2, out.filePath(QStringLiteral("banner@2x.rgb32"))) &&
        saveRaw(drawLogBackground(1), LogShown, 1,
                out.filePath(QStringLiteral("log_background.rgb32"))) &&
        saveRaw(drawLogBackground(2), LogShown, 2,
                out.filePath(QStringLiteral("log_background@2x.rgb32"))) &&
        icon.open(QIODevice::WriteOnly) && icon.write(iconFile()) > 0 &&
        drawInstallerSide()
            .convertToFormat(QImage::Format_RGB888)
            .save(out.filePath(QStringLiteral("windows/installer_side.bmp")), "bmp");
    // The same icon for desktops that look it up by size, under the application's id.
    bool iconsWritten = true;
    for (int size : {16, 24, 32, 48, 64, 256}) { // the sizes in the ICO
        const QString folder = QStringLiteral("icons/hicolor/%1x%1/apps").arg(size);
        iconsWritten = iconsWritten && out.mkpath(folder) &&
                       drawIcon(size).save(out.filePath(folder + "/org.example.Tallywick.png"));
    }
    if (!written || !iconsWritten) {
        std::fprintf(stderr, "could not write the artwork into %s\n", qPrintable(out.path()));
        return 1;
    }
    return 0;
}
