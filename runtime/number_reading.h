// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace tallywick {

// Reads the number at the start of a typed text, as grading needs it:
//  - an optional sign, digits, a point and more digits; reading stops at the first
//    character that cannot continue the number, and the rest is ignored ("12abc" -> 12,
//    "1/3" -> 1, "4-" -> 4). Only a point separates decimals: a comma ends the number.
//  - blanks (space, tab, ideographic space) before the number are skipped; a blank after
//    the sign or inside the number ends it ("1 2" -> 1), as it would for any other
//    character.
//  - there are no exponents and no other bases: "1e5" -> 1, "&H10" -> 0, so that a
//    letter typed by mistake never turns an answer into a huge number.
//  - the minus sign U+2212 reads as "-", as pasted from text that writes "−5".
//  - digits, signs and the point typed in full width by a Chinese input method
//    (０-９, ＋, －, ．) read as their plain forms: "１２" -> 12. So does the ideographic
//    full stop "。", which the point key types in Chinese punctuation mode: "0。5" -> 0.5.
//  - a text with no number at its start, the empty text included, reads as 0.
// The digits are converted with correct rounding to double; a number beyond the double
// range reads as an infinity of its sign, one too small to represent as 0.
double readLeadingNumber(std::string_view utf8Text);

} // namespace tallywick
