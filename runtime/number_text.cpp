// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/number_text.h"

#include <array>
#include <charconv>

namespace tallywick {

namespace {

// %g-style text with the given number of significant digits; %g already drops trailing
// zeros and the point.
template <typename Float>
std::string significantDigitsText(Float value, int digits) {
    if (value == 0)
        return "0"; // also for minus zero
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, digits);
    std::string text(buffer.data(), result.ptr);
    if (const auto e = text.find('e'); e != std::string::npos)
        text[e] = 'E';
    return text;
}

} // namespace

std::string integerText(int value) {
    return std::to_string(value);
}

std::string singleText(float value) {
    return significantDigitsText(value, 7);
}

std::string doubleText(double value) {
    return significantDigitsText(value, 15);
}

} // namespace tallywick
