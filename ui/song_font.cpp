#include "song_font.h"

#include <QStringList>

QFont songFont(double points, QFont::Weight weight) {
    QFont font;
    font.setFamilies(
        {QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN")});
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    font.setWeight(weight);
    return font;
}
