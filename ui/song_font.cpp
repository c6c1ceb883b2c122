// SPDX-License-Identifier: GPL-3.0-or-later
#include "song_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

// The first Song face this system has. Asking for one face that exists spares the font
// database a fruitless search for each missing name, at every size.
QString songFamily() {
    static const QString family = [] {
        // The list of installed families is cheap to look through; asking for each name
        // would have fontconfig resolve it as an alias.
        const QStringList installed = QFontDatabase::families();
        for (const QString& candidate : {QStringLiteral("宋体"), QStringLiteral("SimSun")})
            if (installed.contains(candidate))
                return candidate;
        return QStringLiteral("AR PL UMing CN");
    }();
    return family;
}

} // namespace

QFont songFont(double points, QFont::Weight weight) {
    QFont font(songFamily());
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    font.setWeight(weight);
    return font;
}
