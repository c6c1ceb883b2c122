// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace tallywick {

// 16-bit signed arithmetic that never wraps: a result outside -32768..32767 throws
// OverflowError, so the caller stores nothing.
std::int16_t checkedAdd(std::int16_t a, std::int16_t b);
std::int16_t checkedSubtract(std::int16_t a, std::int16_t b);
std::int16_t checkedMultiply(std::int16_t a, std::int16_t b);
std::int16_t checkedIncrement(std::int16_t value);

// The largest whole number not above value, as a 16-bit integer; OverflowError when
// that number does not fit (or value is not a number).
std::int16_t floorToInt16(double value);

} // namespace tallywick
