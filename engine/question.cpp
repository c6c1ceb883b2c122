// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/question.h"

#include "runtime/checked_int16.h"
#include "runtime/number_text.h"
#include "runtime/random_source.h"
#include "runtime/rounding.h"
#include "runtime/single_precision.h"

#include <array>

namespace tallywick {

namespace {

constexpr std::array<const char*, 4> OperatorTexts = {"+", "-", "*", "/"};

// A whole number from 1 to count, drawn uniformly.
std::int16_t drawFromOneTo(RandomSource& random, double count) {
    return floorToInt16(double{random.next()} * count + 1.0);
}

float answerFor(std::int16_t num1, std::int16_t num2, std::int16_t opIndex) {
    switch (opIndex) {
    case 1:
        return checkedAdd(num1, num2);
    case 2:
        return checkedSubtract(num1, num2);
    case 3:
        return checkedMultiply(num1, num2);
    default: {
        // The quotient to two decimals, rounded as at school: 1/8 gives 0.13, 2/3 0.67.
        const std::int64_t hundredths = roundedQuotient(std::int64_t{num1} * 100, num2);
        return toSingle(static_cast<double>(hundredths) / 100.0);
    }
    }
}

} // namespace

void newQuestion(QuizState& state, RandomSource& random) {
    random.reseedFromClock();
    const std::int16_t num1 = drawFromOneTo(random, 10.0);
    const std::int16_t num2 = drawFromOneTo(random, 10.0);
    const std::int16_t opIndex = drawFromOneTo(random, 4.0);

    state.answer = answerFor(num1, num2, opIndex);
    state.num1 = num1;
    state.num2 = num2;
    state.opIndex = opIndex;
    state.opText = OperatorTexts[static_cast<std::size_t>(opIndex - 1)];
}

std::string questionText(const QuizState& state) {
    return integerText(state.num1) + state.opText + integerText(state.num2);
}

} // namespace tallywick
