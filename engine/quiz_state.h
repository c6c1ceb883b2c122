// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace tallywick {

// The whole memory of a quiz: the current question and three counters that only grow.
// A new state is the state before the first question; the engine's operations change it.
struct QuizState {
    std::int16_t num1 = 0;    // first operand, 1..10 once a question is set
    std::int16_t num2 = 0;    // second operand, 1..10
    std::int16_t opIndex = 0; // 1 +, 2 -, 3 *, 4 /; 0 before the first question
    std::string opText;       // "+", "-", "*" or "/"; empty before the first question
    float answer = 0.0f;      // the correct result, quotients to two decimals
    std::int16_t rightCount = 0;
    std::int16_t wrongCount = 0;
    std::int16_t elapsedSeconds = 0; // timer ticks since the first question
};

} // namespace tallywick
