// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/spoken_text.h"

#include "engine/results_log.h"
#include "engine/spoken_number.h"
#include "runtime/number_text.h"

#include <array>
#include <utility>

namespace tallywick {

namespace {

constexpr std::array<const char*, 4> OperatorWords = {"加", "减", "乘", "除以"};

// Removes suffix from the end of text if it is there.
bool dropSuffix(std::string_view& text, std::string_view suffix) {
    if (!text.ends_with(suffix))
        return false;
    text.remove_suffix(suffix.size());
    return true;
}

} // namespace

std::string spokenQuestion(const QuizState& state) {
    // An answer can be typed and sent before the first question is drawn.
    if (state.opIndex < 1 || state.opIndex > 4)
        return "还没有题目";
    const char* word = OperatorWords[static_cast<std::size_t>(state.opIndex - 1)];
    return numberInWords(integerText(state.num1)) + " " + word + " " +
           numberInWords(integerText(state.num2));
}

std::string spokenQuestionPrompt(const QuizState& state) {
    return "题目 " + spokenQuestion(state);
}

std::string spokenPercent(std::string_view shown) {
    dropSuffix(shown, "%");
    return "百分之" + numberInWords(shown);
}

std::string spokenResult(const QuizState& state, std::string_view typedText, Verdict verdict) {
    std::string spoken = spokenQuestion(state) + "，你的答案 " + numberInWords(typedText);
    if (verdict == Verdict::Right)
        return spoken + "，对";
    return spoken + "，错，正确结果是 " + numberInWords(singleText(state.answer));
}

std::string spokenScore(const QuizState& state) {
    return "答对 " + numberInWords(integerText(state.rightCount)) + " 题，答错 " +
           numberInWords(integerText(state.wrongCount)) + " 题，正确率 " +
           spokenPercent(accuracyText(state));
}

std::string spokenAfterAnswer(const QuizState& state, std::string_view typedText, Verdict verdict) {
    std::string spoken = spokenResult(state, typedText, verdict) + "，" + spokenScore(state);
    if (autoClearDue(state))
        spoken += std::string("，") + SpokenLogCleared;
    return spoken;
}

std::string spokenScoreLabel(std::string_view title, std::string_view shown) {
    std::string value;
    if (shown.ends_with('%'))
        value = spokenPercent(shown);
    else if (dropSuffix(shown, "秒"))
        value = numberInWords(shown) + "秒";
    else
        value = numberInWords(shown);
    return std::string(title) + " " + value;
}

std::string spokenMessage(std::string_view shown) {
    // Each mark as it is said: a full stop, a colon or an opening bracket between two parts
    // becomes a comma; quotation marks, closing brackets and line breaks are not said.
    constexpr std::array<std::pair<std::string_view, std::string_view>, 7> Marks = {{
        {"。", "，"},
        {"：", "，"},
        {"（", "，"},
        {"）", ""},
        {"“", ""},
        {"”", ""},
        {"\n", ""},
    }};
    while (dropSuffix(shown, "\n") || dropSuffix(shown, "。") || dropSuffix(shown, "：")) {
    }
    std::string spoken;
    std::string digits; // a number, said once it ends
    const auto sayNumber = [&] {
        if (!digits.empty())
            spoken += numberInWords(std::exchange(digits, {}));
    };
    while (!shown.empty()) {
        if ((shown.front() >= '0' && shown.front() <= '9') ||
            (!digits.empty() && shown.front() == '.' && shown.size() > 1 && shown[1] >= '0' &&
             shown[1] <= '9')) {
            digits += shown.front();
            shown.remove_prefix(1);
            continue;
        }
        sayNumber();
        bool marked = false;
        for (const auto& [mark, said] : Marks) {
            if (shown.starts_with(mark)) {
                spoken += said;
                shown.remove_prefix(mark.size());
                marked = true;
                break;
            }
        }
        if (!marked) {
            spoken += shown.front();
            shown.remove_prefix(1);
        }
    }
    sayNumber();
    return spoken;
}

} // namespace tallywick
