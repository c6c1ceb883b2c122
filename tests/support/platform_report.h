// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGuiApplication>
#include <QtGlobal>

// Says which platform and scale a window test runs on, in a line its runner checks: a test
// that meant to run scaled, or on Windows, and quietly ran otherwise would prove nothing.
inline void reportPlatform() {
    qInfo("platform %s, scale %g", qPrintable(QGuiApplication::platformName()),
          qGuiApp->devicePixelRatio());
}
