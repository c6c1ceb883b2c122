// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the window tells assistive technology beyond what Qt's widgets tell by themselves:
// the log box is a read-only text, one line in words per answer (ResultsLogAccessible), and
// the error message is a notification, which a screen reader reads out as it appears
// although it never takes the focus. Qt finds accessible interfaces through factories that
// serve the whole application; Form1 installs these, once, before it makes any control.
void installWindowAccessibility();
