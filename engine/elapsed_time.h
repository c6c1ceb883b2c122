// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/quiz_state.h"

#include <cstdint>
#include <string>

namespace tallywick {

// A number of seconds as the time label shows it: "0秒", "75秒"; never minutes or hours.
std::string secondsText(std::int16_t seconds);

// One timer tick: one more elapsed second, and the label's new text. Throws LimitReached
// when the count already holds 32767, which then stays as it was.
std::string tickSecond(QuizState& state);

} // namespace tallywick
