// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Gives the application the look Tallywick's window is laid out for: the classic 3-D
// controls (etched frames with their captions on the line, sunken boxes, raised buttons)
// and the Song face at 9 points as the default font, for every window, messages included;
// and what the window tells assistive technology (window_accessibility.h). Call once,
// before the first widget is created.
void applyApplicationLook();

// Chooses the font database the window is laid out for, before the application object
// exists: on Windows with Qt 6.8 or later, the GDI one that earlier Qt used by default,
// which draws 宋体's own bitmaps at the small sizes as Windows' controls do (and, under
// Wine, sees Wine's font replacements; the DirectWrite one sees neither). The program calls
// it first thing; the window tests too.
void chooseFontDatabase();
