// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/spoken_text.h"

#include "engine/results_log.h"
#include "engine/spoken_number.h"
#include "engine/text_signs.h"
#include "runtime/number_text.h"

#include <array>
#include <utility>

namespace tallywick {

namespace {

constexpr std::array<const char*, 4> OperatorWords = {"加", "减", "乘", "除以"};

// The number at the front of text, digits half- or full-width with a point between two of
// them, as it stands there: numberInWords reads it. Empty if text starts with none. (In a
// message only "." is a point: "。" ends a sentence.)
std::string_view numberAtFront(std::string_view text) {
    std::string_view rest = text;
    if (!takeDigit(rest))
        return {};
    while (true) {
        std::string_view after = rest;
        if (!takeDigit(after) && !(take(after, ".") && takeDigit(after)))
            break;
        rest = after;
    }
    return text.substr(0, text.size() - rest.size());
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
    takeLast(shown, "%");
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
    else if (takeLast(shown, "秒"))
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
    while (takeLastOneOf(shown, std::array<std::string_view, 3>{"\n", "。", "："})) {
    }
    std::string spoken;
    while (!shown.empty()) {
        if (const std::string_view number = numberAtFront(shown); !number.empty()) {
            spoken += numberInWords(number);
            shown.remove_prefix(number.size());
            continue;
        }
        bool marked = false;
        for (const auto& [mark, said] : Marks) {
            if ((marked = take(shown, mark))) {
                spoken += said;
                break;
            }
        }
        if (!marked) {
            spoken += shown.front();
            shown.remove_prefix(1);
        }
    }
    return spoken;
}

} // namespace tallywick
