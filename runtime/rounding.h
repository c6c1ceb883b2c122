// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace tallywick {

// numerator / denominator rounded to a whole number as pupils learn it at school (四舍五入):
// an exact half goes up, 12.5 -> 13, 37.5 -> 38. Worked out in whole numbers, so that a half
// is exactly a half: 201/400 of a thousand is 502.5, which a double makes
// 502.49999999999994. For numerator >= 0 and denominator > 0.
constexpr std::int64_t roundedQuotient(std::int64_t numerator, std::int64_t denominator) {
    return (2 * numerator + denominator) / (2 * denominator);
}

} // namespace tallywick
