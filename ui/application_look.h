// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Gives the application the look Tallywick's window is laid out for: the classic 3-D
// controls (etched frames with their captions on the line, sunken boxes, raised buttons)
// and the Song face at 9 points as the default font, for every window, messages included.
// Call once, before the first widget is created.
void applyApplicationLook();
