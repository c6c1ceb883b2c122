// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// The window's typeface: "宋体" where it exists, otherwise a Song-style face with the same
// metrics (AR PL UMing CN on Debian). Sizes are given in points as designed, and set in
// logical pixels at 96 dots per inch, so that the layout holds on every screen.
QFont songFont(double points, QFont::Weight weight);
