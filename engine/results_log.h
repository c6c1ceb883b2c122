// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/grading.h"
#include "engine/quiz_state.h"
#include "runtime/tab_text_surface.h"

#include <string_view>

namespace tallywick {

// The running record of answers inside the log box: one line per answer, erased after
// every sixteenth answer and whenever the user clears it.
using ResultsLog = TabTextSurface;

inline constexpr int MarkColumn = 13;   // where the mark stands
inline constexpr int ResultColumn = 15; // where a wrong answer's correct result stands
inline constexpr std::string_view RightMark = "√";
inline constexpr std::string_view WrongMark = "×";
// A mark takes two columns, whatever the font: the full-width character it is in a GB2312
// Song face, where the columns were laid out.
inline constexpr int MarkColumns = 2;

// Whether a piece of the log is one of the two marks, which a view may draw as it likes
// within their two columns.
inline bool isMark(std::string_view piece) {
    return piece == RightMark || piece == WrongMark;
}

// Writes one answer's line: the question, "=" and the text exactly as typed, then "√" at
// the mark column, or "×" there and "正确结果为：" with the correct result at the
// result column. A prefix that runs past the mark column pushes the rest one line down.
void writeResultLine(ResultsLog& log, const QuizState& state, std::string_view typedText,
                     Verdict verdict);

// Erases the log and puts the writing position back at the top left.
void clearLog(ResultsLog& log);

// True after every sixteenth answer since the quiz began, counted in answers, not lines:
// a manual clear does not move the next automatic one.
bool autoClearDue(const QuizState& state);

} // namespace tallywick
