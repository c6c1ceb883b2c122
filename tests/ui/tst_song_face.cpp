// SPDX-License-Identifier: GPL-3.0-or-later
// Run three times by CTest: with the machine's fonts, with a fontconfig that knows no Chinese
// face, and with one that knows a Chinese face other than a Song face
// (TALLYWICK_EXPECT_SONG_FACE and TALLYWICK_EXPECT_HINT say which).
#include "crisp_text.h"

#include <QFontInfo>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <unistd.h>

class TestSongFace : public QObject {
    Q_OBJECT

private slots:
    void saysOnceWhichFaceIsMissing();
};

// Where the Song face is missing, standard error gets one line naming the face and the Debian
// package that brings it, however many fonts are asked for; where it is installed, none.
void TestSongFace::saysOnceWhichFaceIsMissing() {
    const bool installed = qEnvironmentVariableIntValue("TALLYWICK_EXPECT_SONG_FACE") == 1;

    QTemporaryFile said;
    QVERIFY(said.open());
    std::fflush(stderr);
    const int standardError = dup(STDERR_FILENO);
    dup2(said.handle(), STDERR_FILENO);
    QFont fonts[] = {songFont(9, QFont::Normal), songFont(12, QFont::Bold),
                     songFont(18, QFont::Bold)};
    std::fflush(stderr);
    dup2(standardError, STDERR_FILENO);
    close(standardError);

    said.seek(0); // the writes moved the shared position to the end
    const QString text = QString::fromUtf8(said.readAll());
    qsizetype lines = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        lines += line.contains(QStringLiteral("fonts-arphic-uming")) ? 1 : 0;
    if (installed) {
        QCOMPARE(lines, 0);
        QCOMPARE(QFontInfo(fonts[0]).family(), QStringLiteral("AR PL UMing CN"));
    } else {
        QCOMPARE(lines, 1);
        QVERIFY(text.startsWith(QStringLiteral("Tallywick: ")));
        QVERIFY(text.contains(QStringLiteral("AR PL UMing CN")));
        // What the pupil will see instead: boxes, or another Chinese face.
        QVERIFY2(text.contains(qEnvironmentVariable("TALLYWICK_EXPECT_HINT")), qPrintable(text));
        QVERIFY(!fonts[2].family().contains(QStringLiteral("UMing"))); // the platform's choice
    }
}

QTEST_MAIN(TestSongFace)
#include "tst_song_face.moc"
