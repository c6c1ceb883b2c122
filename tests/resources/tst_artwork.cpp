// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QImageReader>
#include <QTest>
#include <QtEndian>

class TestArtwork : public QObject {
    Q_OBJECT

private slots:
    void pictures_data();
    void pictures();
    void iconDirectory();
};

void TestArtwork::pictures_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");

    QTest::newRow("banner") << ":/banner.jpg" << QSize(502, 111);
    QTest::newRow("log background") << ":/log_background.jpg" << QSize(800, 600);
}

void TestArtwork::pictures() {
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    QVERIFY(data.startsWith("\xFF\xD8"));
    QVERIFY2(data.contains("\xFF\xC0"), "a baseline frame");
    QVERIFY2(!data.contains("\xFF\xC2"), "no progressive frame");

    QImageReader reader(path);
    QTEST(reader.size(), "size");
    QVERIFY(!reader.read().isNull());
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
