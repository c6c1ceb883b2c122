// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

namespace tallywick {

// Reading a text sign by sign, as the spoken texts read numbers and marks: each function
// takes what it reads off the front (or the back) of the text and says whether it was there.

// Takes sign from the front of text.
inline bool take(std::string_view& text, std::string_view sign) {
    if (!text.starts_with(sign))
        return false;
    text.remove_prefix(sign.size());
    return true;
}

// Takes one of signs from the front of text.
inline bool takeOneOf(std::string_view& text, const auto& signs) {
    for (std::string_view sign : signs) {
        if (take(text, sign))
            return true;
    }
    return false;
}

// Takes sign from the end of text.
inline bool takeLast(std::string_view& text, std::string_view sign) {
    if (!text.ends_with(sign))
        return false;
    text.remove_suffix(sign.size());
    return true;
}

// Takes one of signs from the end of text.
inline bool takeLastOneOf(std::string_view& text, const auto& signs) {
    for (std::string_view sign : signs) {
        if (takeLast(text, sign))
            return true;
    }
    return false;
}

// Takes one digit, half-width or full-width (０ to ９, as a Chinese input method types
// them), from the front of text.
inline std::optional<int> takeDigit(std::string_view& text) {
    if (!text.empty() && text.front() >= '0' && text.front() <= '9') {
        const int digit = text.front() - '0';
        text.remove_prefix(1);
        return digit;
    }
    constexpr std::string_view FullWidthZero = "\xEF\xBC\x90"; // ０ to ９ differ in the last byte
    if (text.size() >= 3 && text.substr(0, 2) == FullWidthZero.substr(0, 2)) {
        const int digit = static_cast<unsigned char>(text[2]) - 0x90;
        if (digit >= 0 && digit <= 9) {
            text.remove_prefix(3);
            return digit;
        }
    }
    return std::nullopt;
}

} // namespace tallywick
