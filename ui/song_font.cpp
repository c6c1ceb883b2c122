// SPDX-License-Identifier: GPL-3.0-or-later
#include "song_font.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

namespace {

// The Song faces the window is designed for, best first. Each carries hand-tuned bitmaps for
// the small sizes.
QStringList songFaces() {
#ifdef Q_OS_WIN
    return {QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("NSimSun")};
#else
    return {QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN")};
#endif
}

// The first Song face this system has, or an empty name. Asking for one face that exists
// spares the font database a fruitless search for each missing name, at every size.
QString songFamily() {
    static const QString family = [] {
        // The list of installed families is cheap to look through; asking for each name
        // would have fontconfig resolve it as an alias.
        const QStringList installed = QFontDatabase::families();
        for (const QString& candidate : songFaces())
            if (installed.contains(candidate))
                return candidate;
#ifndef Q_OS_WIN
        // Without it, Chinese text may come out as boxes; say once what would mend that.
        const bool anyChinese =
            !QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty();
        std::fprintf(stderr,
                     "Tallywick: 缺少中文字体 AR PL UMing CN，%s请安装 Debian 软件包 "
                     "fonts-arphic-uming。 (the Chinese face AR PL UMing CN is missing: "
                     "install the Debian package fonts-arphic-uming)\n",
                     anyChinese ? "界面改用其他字体；" : "中文会显示成方框；");
#endif
        return QString(); // the platform's default face and its own fallbacks
    }();
    return family;
}

} // namespace

QFont songFont(double points, QFont::Weight weight) {
    const QString family = songFamily();
    QFont font = family.isEmpty() ? QFont() : QFont(family);
    const int pixels = qRound(points * 96.0 / 72.0);
    font.setPixelSize(pixels);
    font.setWeight(weight);
    // Drawn without antialiasing, a Song face uses its bitmaps at 16 pixels and below: crisp
    // and dark, as on Windows. At a scale between 1 and 2 (150 % on many laptops) the same
    // size comes from outlines at too few pixels for antialiasing, which turns its thin
    // strokes grey: drawn without it they stay dark. From twice the pixels up,
    // antialiasing is what keeps the outlines smooth.
    if (!family.isEmpty() && pixels <= 16 && qGuiApp && qGuiApp->devicePixelRatio() < 2.0)
        font.setStyleStrategy(QFont::NoAntialias);
    return font;
}
