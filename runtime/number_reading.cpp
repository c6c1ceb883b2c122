// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/number_reading.h"

#include <charconv>
#include <limits>
#include <string>

namespace tallywick {

namespace {

// Stands for any character that cannot be part of a number.
constexpr char Other = '\x01';

// Maps the text to one ASCII character per character: digits, signs, the point and
// blanks in their plain form (full-width ones folded), everything else as Other.
std::string plainForms(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            plain += static_cast<char>(byte);
            continue;
        }
        // U+FF0B ＋, U+FF0D －, U+FF0E ．, U+FF10..U+FF19 ０-９ are EF BC 8B..99;
        // U+3000, the ideographic space, is E3 80 80; U+3002 。 is E3 80 82.
        const std::string_view rest = text.substr(i);
        if (rest.size() >= 3 && rest[0] == '\xEF' && rest[1] == '\xBC') {
            const auto last = static_cast<unsigned char>(rest[2]);
            if (last == 0x8B || last == 0x8D || last == 0x8E || (last >= 0x90 && last <= 0x99)) {
                plain += static_cast<char>(last - 0x8B + '+');
                i += 2;
                continue;
            }
        }
        // U+2212, the minus sign, as text pasted from elsewhere writes a negative number.
        if (rest.starts_with("\xE2\x88\x92")) {
            plain += '-';
            i += 2;
            continue;
        }
        if (rest.starts_with("\xE3\x80\x80")) {
            plain += ' ';
            i += 2;
            continue;
        }
        // U+3002, the ideographic full stop: what the point key types in a Chinese input
        // method's Chinese punctuation mode.
        if (rest.starts_with("\xE3\x80\x82")) {
            plain += '.';
            i += 2;
            continue;
        }
        plain += Other;
    }
    return plain;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

double readLeadingNumber(std::string_view utf8Text) {
    const std::string text = plainForms(utf8Text);
    std::size_t pos = text.find_first_not_of(" \t");
    if (pos == std::string::npos)
        return 0.0;

    bool negative = false;
    if (text[pos] == '+' || text[pos] == '-') {
        negative = text[pos] == '-';
        ++pos;
    }
    std::string digits;
    bool wholeDigitsNonZero = false;
    while (pos < text.size() && isDigit(text[pos])) {
        wholeDigitsNonZero = wholeDigitsNonZero || text[pos] != '0';
        digits += text[pos++];
    }
    bool hasDigits = !digits.empty();
    if (pos < text.size() && text[pos] == '.') {
        digits += text[pos++];
        while (pos < text.size() && isDigit(text[pos])) {
            digits += text[pos++];
            hasDigits = true;
        }
    }
    if (!hasDigits)
        return 0.0;

    double magnitude = 0.0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(),
                                              magnitude, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range)
        magnitude = wholeDigitsNonZero ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -magnitude : magnitude;
}

} // namespace tallywick
