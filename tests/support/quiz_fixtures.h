// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/quiz_state.h"

#include <QString>

#include <cstdint>
#include <string_view>

// A question as the engine keeps it once asked: num1 op num2 (op one of "+", "-", "*", "/")
// and its correct result.
inline tallywick::QuizState question(int num1, std::string_view op, int num2, float answer) {
    tallywick::QuizState state;
    state.num1 = static_cast<std::int16_t>(num1);
    state.num2 = static_cast<std::int16_t>(num2);
    state.opIndex = static_cast<std::int16_t>(std::string_view("+-*/").find(op.front()) + 1);
    state.opText = std::string(op);
    state.answer = answer;
    return state;
}

// An answer too large to judge: forty digits.
inline QString fortyDigits() {
    return QString(40, QLatin1Char('9'));
}
