// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

// Gives a control the words a screen reader says beside its name (setAccessibleDescription).
// Windows screen readers look for them in two places: UI Automation's full description,
// where NVDA looks first, and its help text, which Qt fills from the control's "What's This"
// text; on Windows both get them. The "What's This" text is there for that alone: Shift+F1,
// which would show it in a bubble, shows nothing.
void describe(QWidget* control, const QString& spoken);
