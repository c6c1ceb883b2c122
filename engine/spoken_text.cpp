// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/spoken_text.h"

#include "runtime/number_text.h"

#include <array>

namespace tallywick {

namespace {

constexpr std::array<const char*, 4> OperatorWords = {"加", "减", "乘", "除以"};

// "-", the full-width "－" and the typographic "−": all read as a minus.
constexpr std::array<std::string_view, 3> MinusSigns = {"-", "\xEF\xBC\x8D", "\xE2\x88\x92"};

} // namespace

std::string spokenQuestion(const QuizState& state) {
    // An answer can be typed and sent before the first question is drawn.
    if (state.opIndex < 1 || state.opIndex > 4)
        return "还没有题目";
    const char* word = OperatorWords[static_cast<std::size_t>(state.opIndex - 1)];
    return integerText(state.num1) + " " + word + " " + integerText(state.num2);
}

std::string spokenNumber(std::string_view shownOrTyped) {
    if (shownOrTyped.empty())
        return "空";
    std::string spoken;
    while (!shownOrTyped.empty()) {
        bool minus = false;
        for (std::string_view sign : MinusSigns) {
            if (shownOrTyped.starts_with(sign)) {
                spoken += "负";
                shownOrTyped.remove_prefix(sign.size());
                minus = true;
                break;
            }
        }
        if (!minus) {
            spoken += shownOrTyped.front();
            shownOrTyped.remove_prefix(1);
        }
    }
    return spoken;
}

std::string spokenPercent(std::string_view shown) {
    if (shown.ends_with('%'))
        shown.remove_suffix(1);
    return "百分之" + std::string(shown);
}

std::string spokenResult(const QuizState& state, std::string_view typedText, Verdict verdict) {
    std::string spoken = spokenQuestion(state) + "，你的答案 " + spokenNumber(typedText);
    if (verdict == Verdict::Right)
        return spoken + "，对";
    return spoken + "，错，正确结果是 " + spokenNumber(singleText(state.answer));
}

std::string spokenScore(const QuizState& state) {
    return "答对 " + integerText(state.rightCount) + " 题，答错 " + integerText(state.wrongCount) +
           " 题，正确率 " + spokenPercent(accuracyText(state));
}

} // namespace tallywick
