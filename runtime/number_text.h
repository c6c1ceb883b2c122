// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tallywick {

// Numbers as the program writes them: no leading blank, a minus sign only for negative
// values, no trailing zeros or point, a 0 before a leading point. Very large or very
// small values take an exponent (1E+07, 1E-05).
std::string integerText(int value);
std::string singleText(float value);  // 7 significant digits: 0.12f -> "0.12"
std::string doubleText(double value); // 15 significant digits: 66.7 -> "66.7"

} // namespace tallywick
