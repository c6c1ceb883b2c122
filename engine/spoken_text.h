// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/grading.h"
#include "engine/quiz_state.h"

#include <string>
#include <string_view>

namespace tallywick {

// What a screen reader says for the quiz, in words a child understands, one sentence for
// each moment. Speech synthesisers name symbols ("*" 星号, "%" 百分号), and a Chinese screen
// reader names the full stop (句号), brackets and quotation marks, so none of them is here:
// operators and minus signs are words, numbers are said as a teacher says them
// (numberInWords), and the parts of a sentence are joined with commas, which are not named.

// The question: "七 乘 三", "十 除以 四"; before the first one, "还没有题目".
std::string spokenQuestion(const QuizState& state);

// What the answer box says once a question is drawn: "题目 七 乘 三".
std::string spokenQuestionPrompt(const QuizState& state);

// A percentage as shown, "66.7%", as 百分之六十六点七.
std::string spokenPercent(std::string_view shown);

// One graded answer, as the log reads it out: "七 乘 三，你的答案 二十，错，正确结果是 二十一"
// or "七 乘 三，你的答案 二十一，对".
std::string spokenResult(const QuizState& state, std::string_view typedText, Verdict verdict);

// The three scores once an answer is counted: "答对 一 题，答错 一 题，正确率 百分之五十".
// Throws LimitReached (AnswerCount) as accuracyText does.
std::string spokenScore(const QuizState& state);

// What 出题 says once an answer is counted: the result, the score, and "记录已清空" when the
// answer clears the log. Throws LimitReached as spokenScore does.
std::string spokenAfterAnswer(const QuizState& state, std::string_view typedText, Verdict verdict);

// What 出题 says once the log is cleared.
inline constexpr const char* SpokenLogCleared = "记录已清空";

// A score value with its title: ("答对题数", "5") "答对题数 五", ("正确率", "62.5%")
// "正确率 百分之六十二点五", ("用时", "12秒") "用时 十二秒".
std::string spokenScoreLabel(std::string_view title, std::string_view shown);

// A message as the window shows it (the error box, a tooltip), to be read out: its
// sentences joined with commas, without quotation marks, brackets or a closing colon, its
// numbers in words.
std::string spokenMessage(std::string_view shown);

} // namespace tallywick
