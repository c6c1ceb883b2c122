// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "application_look.h"

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

// Says which platform and scale a window test runs on, and whether they are those its runner
// asked for in TALLYWICK_TEST_PLATFORM and TALLYWICK_TEST_SCALE: a test meant to run scaled,
// or on Windows, that quietly ran otherwise would prove nothing. (Under Wine, where the
// runner cannot pass them, it reads the line this writes.)
// The font database the program chooses, chosen before Qt Test makes the application object.
inline const bool fontDatabaseChosen = (chooseFontDatabase(), true);

inline bool runsWhereClaimed() {
    const QString platform = QGuiApplication::platformName();
    const QString scale = QString::number(qGuiApp->devicePixelRatio());
    qInfo("platform %s, scale %s", qUtf8Printable(platform), qUtf8Printable(scale));
    return platform == qEnvironmentVariable("TALLYWICK_TEST_PLATFORM", platform) &&
           scale == qEnvironmentVariable("TALLYWICK_TEST_SCALE", scale);
}
