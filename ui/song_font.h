// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// The window's typeface: "宋体" where it exists, otherwise a Song face with the same metrics
// (SimSun or NSimSun on Windows, AR PL UMing CN on Linux); with none of them, the platform's
// own choice. Sizes are given in points as designed, and set in logical pixels at 96 dots
// per inch, so that the layout holds on every screen.
QFont songFont(double points, QFont::Weight weight);
