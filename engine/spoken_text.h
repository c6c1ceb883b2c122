// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/grading.h"
#include "engine/quiz_state.h"

#include <string>
#include <string_view>

namespace tallywick {

// What a screen reader says for the quiz, in words a child understands. Speech synthesisers
// name symbols ("*" 星号, "×" 乘号, "%" 百分号), so the operators, minus signs and the
// percent sign become words; numbers stay in digits, which a synthesiser reads as numbers.

// The question: "7 乘 3", "10 除以 4", "3 减 8", "2 加 5"; before the first one, "还没有题目".
std::string spokenQuestion(const QuizState& state);

// A number as shown or typed, its minus signs as 负: "-2.5" gives "负2.5". Nothing typed
// gives "空".
std::string spokenNumber(std::string_view shownOrTyped);

// A percentage as shown, "66.7%", as 百分之66.7.
std::string spokenPercent(std::string_view shown);

// One graded answer: "7 乘 3，你的答案 20，错，正确结果是 21" or "7 乘 3，你的答案 21，对".
std::string spokenResult(const QuizState& state, std::string_view typedText, Verdict verdict);

// The three scores once an answer is counted: "答对 1 题，答错 1 题，正确率 百分之50".
// Throws LimitReached (AnswerCount) as accuracyText does.
std::string spokenScore(const QuizState& state);

// Said when the results log has been cleared.
inline constexpr const char* SpokenLogCleared = "记录已清空";

} // namespace tallywick
