// SPDX-License-Identifier: GPL-3.0-or-later
#include "application_look.h"

#include "classic_style.h"
#include "song_font.h"

#include <QApplication>

void applyApplicationLook() {
    QApplication::setStyle(new ClassicStyle); // the application takes ownership
    // Set before any widget exists, this also spares loading Qt's default face, which
    // nothing would show.
    QApplication::setFont(songFont(9, QFont::Normal));
}
