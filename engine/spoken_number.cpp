// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/spoken_number.h"

#include "engine/text_signs.h"

#include <array>
#include <optional>

namespace tallywick {

namespace {

constexpr std::array<std::string_view, 10> DigitWords = {"零", "一", "二", "三", "四",
                                                         "五", "六", "七", "八", "九"};
constexpr std::array<std::string_view, 3> MinusSigns = {"-", "\xEF\xBC\x8D", "\xE2\x88\x92"};
constexpr std::array<std::string_view, 3> Points = {".", "\xEF\xBC\x8E", "\xE3\x80\x82"};
constexpr std::array<std::string_view, 2> Blanks = {" ", "\xE3\x80\x80"};

// Places past which a whole part is read digit by digit: up to 9999亿9999万9999.
constexpr std::size_t MaxPlaceDigits = 12;

std::string takeDigits(std::string_view& text) {
    std::string digits;
    while (const auto digit = takeDigit(text))
        digits += static_cast<char>('0' + *digit);
    return digits;
}

std::string digitByDigit(std::string_view digits) {
    std::string words;
    for (char digit : digits)
        words += DigitWords[static_cast<std::size_t>(digit - '0')];
    return words;
}

// Up to four digits, "0105" and all: 千, 百, 十 and the ones, one 零 for each run of
// zeros between two other digits, none at the end.
std::string groupInWords(std::string_view group) {
    constexpr std::array<std::string_view, 4> Places = {"千", "百", "十", ""};
    const std::size_t first = Places.size() - group.size();
    std::string words;
    bool zeroPending = false;
    for (std::size_t i = 0; i < group.size(); ++i) {
        const int digit = group[i] - '0';
        if (digit == 0) {
            zeroPending = !words.empty();
            continue;
        }
        if (zeroPending)
            words += DigitWords[0];
        zeroPending = false;
        words += DigitWords[static_cast<std::size_t>(digit)];
        words += Places[first + i];
    }
    return words;
}

// A whole number of up to twelve digits without leading zeros, in groups of four: 亿, 万,
// and a 零 where a group starts with zeros after a group that was said.
std::string wholeInWords(std::string_view digits) {
    if (digits == "0")
        return std::string(DigitWords[0]);
    constexpr std::array<std::string_view, 3> GroupNames = {"亿", "万", ""};
    std::string words;
    std::size_t groupEnd = digits.size() % 4 == 0 ? 4 : digits.size() % 4;
    std::size_t group = GroupNames.size() - (digits.size() + 3) / 4;
    bool zeroBefore = false;
    for (std::size_t start = 0; start < digits.size(); start = groupEnd, groupEnd += 4, ++group) {
        const std::string_view part = digits.substr(start, groupEnd - start);
        if (part.find_first_not_of('0') == std::string_view::npos) {
            zeroBefore = true;
            continue;
        }
        if (!words.empty() && (zeroBefore || part.front() == '0'))
            words += DigitWords[0];
        zeroBefore = false;
        words += groupInWords(part);
        words += GroupNames[group];
    }
    // Teachers say 十二, not 一十二, for ten to nineteen at the start.
    if (words.starts_with("一十"))
        words.erase(0, std::string_view("一").size());
    return words;
}

// The whole text as a number: minus signs, digits and at most one point. Empty if it is
// not one.
std::string asNumber(std::string_view text) {
    std::string words;
    while (takeOneOf(text, MinusSigns))
        words += "负";
    const std::string whole = takeDigits(text);
    const bool point = takeOneOf(text, Points);
    const std::string fraction = takeDigits(text);
    const bool readable = whole.size() <= MaxPlaceDigits && (whole.size() < 2 || whole[0] != '0');
    if (!text.empty() || (whole.empty() && fraction.empty()) || (point && fraction.empty()) ||
        !readable)
        return {};
    if (!whole.empty())
        words += wholeInWords(whole);
    if (point)
        words += "点" + digitByDigit(fraction);
    return words;
}

// Anything else, sign by sign: digits, minus signs and points in words, the rest as typed.
std::string signBySign(std::string_view text) {
    std::string words;
    while (!text.empty()) {
        if (const auto digit = takeDigit(text))
            words += DigitWords[static_cast<std::size_t>(*digit)];
        else if (takeOneOf(text, MinusSigns))
            words += "负";
        else if (takeOneOf(text, Points))
            words += "点";
        else {
            words += text.front();
            text.remove_prefix(1);
        }
    }
    return words;
}

} // namespace

std::string numberInWords(std::string_view shownOrTyped) {
    if (shownOrTyped.empty())
        return "空";
    // Blanks around a number are not heard: " 10 " counts as 10, and is 十.
    std::string_view trimmed = shownOrTyped;
    while (takeOneOf(trimmed, Blanks) || takeLastOneOf(trimmed, Blanks)) {
    }
    std::string words = asNumber(trimmed);
    return words.empty() ? signBySign(shownOrTyped) : words;
}

} // namespace tallywick
