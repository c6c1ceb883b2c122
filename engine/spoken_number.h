// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace tallywick {

// A number as shown or typed, in the words a Chinese teacher reads it aloud with, so that
// every voice says it right: speech synthesisers drop or misread a point between digits
// ("1.5" heard as 一五), and read "1 .5" apart.
//   "21" 二十一, "10" 十, "110" 一百一十, "1005" 一千零五, "32767" 三万二千七百六十七
//   "0.44" 零点四四, "66.7" 六十六点七, "-6" 负六, "０．５" and "0。5" 零点五
// Digits may be half- or full-width; the point ".", "．" or the "。" a Chinese input method
// types; every minus sign ("-", "－", "−") is 负. Text that is not such a number (letters,
// a second point, blanks), a whole part with a leading zero or of more than twelve digits is
// read sign by sign: "1a" 一a, "007" 零零七. Nothing typed is "空".
std::string numberInWords(std::string_view shownOrTyped);

} // namespace tallywick
