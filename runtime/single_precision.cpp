// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/single_precision.h"

#include "runtime/runtime_error.h"

#include <cmath>

namespace tallywick {

float toSingle(double value) {
    // The largest float is 2^128 - 2^104; halfway to 2^128 and beyond rounds to infinity.
    // The check comes first: casting a value beyond the range is undefined behaviour.
    constexpr double firstOverflowing = 0x1p128 - 0x1p103;
    if (std::fabs(value) >= firstOverflowing)
        throw OverflowError();
    return static_cast<float>(value);
}

} // namespace tallywick
