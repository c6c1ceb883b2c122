// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/checked_int16.h"

#include "runtime/runtime_error.h"

#include <cmath>
#include <limits>

namespace tallywick {

namespace {

using Limits = std::numeric_limits<std::int16_t>;

std::int16_t narrowChecked(std::int32_t wide) {
    if (wide < Limits::min() || wide > Limits::max())
        throw OverflowError();
    return static_cast<std::int16_t>(wide);
}

} // namespace

std::int16_t checkedAdd(std::int16_t a, std::int16_t b) {
    return narrowChecked(std::int32_t{a} + b);
}

std::int16_t checkedSubtract(std::int16_t a, std::int16_t b) {
    return narrowChecked(std::int32_t{a} - b);
}

std::int16_t checkedMultiply(std::int16_t a, std::int16_t b) {
    return narrowChecked(std::int32_t{a} * b);
}

std::int16_t checkedIncrement(std::int16_t value) {
    return checkedAdd(value, 1);
}

std::int16_t floorToInt16(double value) {
    const double whole = std::floor(value);
    // The comparison is false for NaN too, which must not reach the cast.
    if (!(whole >= Limits::min() && whole <= Limits::max()))
        throw OverflowError();
    return static_cast<std::int16_t>(whole);
}

} // namespace tallywick
