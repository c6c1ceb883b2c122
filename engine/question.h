// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/quiz_state.h"

#include <string>

namespace tallywick {

class RandomSource;

// Reseeds the source from the clock and draws a new question: num1, num2 (1..10) and the
// operator (1..4), in that order, then computes its answer (a quotient to two decimals, a
// half rounded up). Leaves the counters alone.
void newQuestion(QuizState& state, RandomSource& random);

// The question as shown to the user: "7+3", "10/3", "3-8".
std::string questionText(const QuizState& state);

} // namespace tallywick
