// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/quiz_state.h"

#include <string>
#include <string_view>

namespace tallywick {

enum class Verdict { Right, Wrong };

// What the accuracy label shows before the first answer. Only this text has two decimals.
inline constexpr const char* InitialAccuracyText = "0.00%";

// The first half of grading: reads the number at the start of the typed text, rounds it to
// single precision and compares it exactly with the answer. Changes nothing. Throws
// LimitReached (TypedNumber) for a number beyond the single range.
Verdict judgeAnswer(const QuizState& state, std::string_view typedText);

// The second half: one more right or wrong answer. Throws LimitReached (AnswerCount) when
// that counter already holds 32767, which then stays as it was.
void countAnswer(QuizState& state, Verdict verdict);

// The count that just moved, as its label shows it: rightCount after Right, wrongCount
// after Wrong.
std::string countText(const QuizState& state, Verdict verdict);

// The share of right answers as the accuracy label shows it, to a tenth of a percent with a
// half rounded up: "66.7%", "6.3%", "100%". Only meaningful once an answer has been counted.
// Throws LimitReached (AnswerCount) when the two counters add up to more than 32767.
std::string accuracyText(const QuizState& state);

} // namespace tallywick
