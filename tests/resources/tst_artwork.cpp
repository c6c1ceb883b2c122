// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures.h"

#include <QFile>
#include <QRegularExpression>
#include <QResource>
#include <QSet>
#include <QTest>
#include <QtEndian>

class TestArtwork : public QObject {
    Q_OBJECT

private slots:
    void pictures_data();
    void pictures();
    void wrongSizeIsRefused();
    void iconDirectory();
};

void TestArtwork::pictures_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("factor");

    for (const qreal scale : {1.0, 1.5, 2.0}) {
        const int factor = scale > 1.0 ? 2 : 1;
        QTest::addRow("banner at %g", scale) << "banner" << pictures::BannerSize << scale << factor;
        QTest::addRow("log background at %g", scale)
            << "log_background" << pictures::LogBackgroundSize << scale << factor;
    }
}

// Each picture is in the program at the size the window shows it, at one and at two device
// pixels to the logical pixel, and made around the program's own bytes, not a copy.
void TestArtwork::pictures() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(qreal, scale);
    QFETCH(int, factor);
    const QImage picture = pictures::load(name, size, scale);
    QCOMPARE(picture.size(), size * factor);
    QCOMPARE(picture.devicePixelRatio(), qreal(factor));
    QCOMPARE(picture.format(), QImage::Format_RGB32);
    const QResource resource(
        QStringLiteral(":/%1%2.rgb32").arg(name, factor == 2 ? QStringLiteral("@2x") : QString()));
    QCOMPARE(static_cast<const void*>(picture.constBits()),
             static_cast<const void*>(resource.data()));
    // A picture, not a blank or a flat fill: dozens of colours.
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 7)
        for (int x = 0; x < picture.width(); x += 7)
            colours.insert(picture.pixel(x, y));
    QVERIFY2(colours.size() > 30, qPrintable(QString::number(colours.size())));
}

void TestArtwork::wrongSizeIsRefused() {
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("banner.*wrong size"));
    QVERIFY(pictures::load(u"banner", pictures::LogBackgroundSize, 1.0).isNull());
}

void TestArtwork::iconDirectory() {
    struct Entry {
        int size;
        int bitCount;
        int bytes; // 0: a PNG, whatever its length
    };
    const Entry expected[] = {{48, 4, 1640},  {32, 4, 744},    {24, 4, 488},   {16, 4, 296},
                              {256, 32, 0},   {48, 8, 3752},   {32, 8, 2216},  {24, 8, 1736},
                              {16, 8, 1384},  {64, 32, 16936}, {48, 32, 9640}, {32, 32, 4264},
                              {24, 32, 2440}, {16, 32, 1128}};

    QFile file(QStringLiteral(":/tallywick.ico"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray ico = file.readAll();
    const auto* bytes = reinterpret_cast<const uchar*>(ico.constData());
    QCOMPARE(qFromLittleEndian<quint16>(bytes + 2), 1); // an icon
    QCOMPARE(qFromLittleEndian<quint16>(bytes + 4), std::size(expected));

    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const uchar* entry = bytes + 6 + 16 * i;
        const Entry& want = expected[i];
        const QByteArray row = QByteArray::number(qulonglong(i));
        QCOMPARE(entry[0] == 0 ? 256 : entry[0], want.size);
        QCOMPARE(entry[1] == 0 ? 256 : entry[1], want.size);
        QCOMPARE(int(entry[2]), want.bitCount == 4 ? 16 : 0);
        QCOMPARE(qFromLittleEndian<quint16>(entry + 6), want.bitCount);
        const quint32 length = qFromLittleEndian<quint32>(entry + 8);
        const quint32 offset = qFromLittleEndian<quint32>(entry + 12);
        QVERIFY2(offset + length <= quint32(ico.size()), row);
        const QByteArray image = ico.mid(offset, length);
        if (want.bytes == 0) {
            QVERIFY2(image.startsWith("\x89PNG"), row);
        } else {
            QCOMPARE(int(length), want.bytes);
            QCOMPARE(qFromLittleEndian<quint32>(image.constData()), 40u); // a DIB header
            QCOMPARE(qFromLittleEndian<qint32>(image.constData() + 8), 2 * want.size); // + mask
        }
    }
}

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
