// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

namespace tallywick {

// Rounds to a whole number, an exact half going to the even neighbour (12.5 -> 12,
// 37.5 -> 38). nearbyint does exactly that in the default rounding mode, which the
// program never changes.
inline double roundHalfToEven(double value) {
    return std::nearbyint(value);
}

} // namespace tallywick
