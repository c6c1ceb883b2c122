// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/grading.h"

#include "engine/limits.h"
#include "runtime/checked_int16.h"
#include "runtime/number_reading.h"
#include "runtime/number_text.h"
#include "runtime/rounding.h"
#include "runtime/single_precision.h"

namespace tallywick {

Verdict judgeAnswer(const QuizState& state, std::string_view typedText) {
    const float typed =
        atLimit(Limit::TypedNumber, [&] { return toSingle(readLeadingNumber(typedText)); });
    return typed == state.answer ? Verdict::Right : Verdict::Wrong;
}

void countAnswer(QuizState& state, Verdict verdict) {
    std::int16_t& counter = verdict == Verdict::Right ? state.rightCount : state.wrongCount;
    counter = atLimit(Limit::AnswerCount, [&] { return checkedIncrement(counter); });
}

std::string countText(const QuizState& state, Verdict verdict) {
    return integerText(verdict == Verdict::Right ? state.rightCount : state.wrongCount);
}

std::string accuracyText(const QuizState& state) {
    const std::int16_t total =
        atLimit(Limit::AnswerCount, [&] { return checkedAdd(state.rightCount, state.wrongCount); });
    // Tenths of a percent, rounded as at school: 62.5 per mille shows as 6.3%.
    const std::int64_t perMille = roundedQuotient(std::int64_t{state.rightCount} * 1000, total);
    return doubleText(static_cast<double>(perMille) / 10.0) + "%";
}

} // namespace tallywick
