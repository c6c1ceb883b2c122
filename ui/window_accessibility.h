// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;
class QWidget;

// What the window tells assistive technology beyond what Qt's widgets tell by themselves:
// the log box is a read-only text, one line in words per answer (ResultsLogAccessible), and
// the error message is a notification, which a screen reader reads out as it appears
// although it never takes the focus. A factory in the shape of Qt's own widget factory, for
// QAccessible::installFactory (applyApplicationLook installs it): an interface for these
// two, none for anything else.
QAccessibleInterface* windowAccessibleFactory(const QString& className, QObject* object);

// Gives a control the words a screen reader says beside its name (setAccessibleDescription).
// Windows screen readers look for them in two places: UI Automation's full description,
// where NVDA looks first, and its help text, which Qt fills from the control's "What's This"
// text; on Windows both get them.
void describe(QWidget* control, const QString& spoken);
