// SPDX-License-Identifier: GPL-3.0-or-later
#include "application_look.h"

#include "classic_style.h"
#include "crisp_text.h"
#include "window_accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QScreen>
#include <QtGlobal>

void applyApplicationLook() {
    QApplication::setStyle(new ClassicStyle); // the application takes ownership
    QAccessible::installFactory(windowAccessibleFactory);
    // Set before any widget exists, this also spares loading Qt's default face, which
    // nothing would show.
    QApplication::setFont(
        crispFont(songFont(9, QFont::Normal), deviceScale(QGuiApplication::primaryScreen())));
}

void chooseFontDatabase() {
#if defined(Q_OS_WIN) && QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=gdi");
#endif
}
