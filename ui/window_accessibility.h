// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

// What the window tells assistive technology beyond what Qt's widgets tell by themselves:
// the log box is a read-only text, one line in words per answer (ResultsLogAccessible), and
// the error message is a notification, which a screen reader reads out as it appears
// although it never takes the focus. A factory in the shape of Qt's own widget factory, for
// QAccessible::installFactory (applyApplicationLook installs it): an interface for these
// two, none for anything else.
QAccessibleInterface* windowAccessibleFactory(const QString& className, QObject* object);
