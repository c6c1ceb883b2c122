// SPDX-License-Identifier: GPL-3.0-or-later
#include "application_look.h"
#include "crisp_text.h"
#include "ink.h"
#include "platform_report.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

// A character as the window draws it at the default size, cut down to its ink.
QImage drawn(QChar character, const QFont& font) {
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(8, 24), QString(character));
    painter.end();
    return image.copy(inkBox(image, image.rect(), [](QRgb pixel) { return qGray(pixel) < 160; }));
}

} // namespace

// Every Chinese character of the window's captions is drawn as itself: a face without it
// would draw each as the same empty box. With or without a Song face installed, the
// platform's fallback must find one that has them.
class TestChineseText : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(runsWhereClaimed());
        applyApplicationLook();
        const QFont font = songFont(9, QFont::Normal);
        qInfo("face asked for: %s, drawn with: %s", qUtf8Printable(font.family()),
              qUtf8Printable(QFontInfo(font).family()));
    }
    void charactersAreDrawnAsThemselves();
};

void TestChineseText::charactersAreDrawnAsThemselves() {
    const QString captions = QStringLiteral("出题提交清空退用时答对错数正确率栏秒结果为作者邮箱");
    const QFont font = songFont(9, QFont::Normal);
    QList<QImage> glyphs;
    for (QChar character : captions) {
        const QImage glyph = drawn(character, font);
        QVERIFY2(!glyph.isNull(), qPrintable(QStringLiteral("%1 draws nothing").arg(character)));
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            QVERIFY2(glyph != glyphs[i],
                     qPrintable(
                         QStringLiteral("%1 and %2 look the same").arg(character, captions.at(i))));
        glyphs << glyph;
    }
}

QTEST_MAIN(TestChineseText)
#include "tst_chinese_text.moc"
