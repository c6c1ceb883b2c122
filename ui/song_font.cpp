#include "song_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

// The first Song face this system has. Asking for one face that exists spares the font
// database a fruitless search for each missing name, at every size.
QString songFamily() {
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const QString& candidate :
             {QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN")})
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
