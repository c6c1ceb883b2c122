// SPDX-License-Identifier: GPL-3.0-or-later
#include "application_look.h"

#include "song_font.h"

#include <QApplication>
#include <QStyleFactory>

void applyApplicationLook() {
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(classic); // the application takes ownership
    // Set before any widget exists, this also spares loading Qt's default face, which
    // nothing would show.
    QApplication::setFont(songFont(9, QFont::Normal));
}
