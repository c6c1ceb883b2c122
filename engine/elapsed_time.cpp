// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/elapsed_time.h"

#include "engine/limits.h"
#include "runtime/checked_int16.h"
#include "runtime/number_text.h"

namespace tallywick {

std::string secondsText(std::int16_t seconds) {
    return integerText(seconds) + "秒";
}

std::string tickSecond(QuizState& state) {
    state.elapsedSeconds =
        atLimit(Limit::Seconds, [&] { return checkedIncrement(state.elapsedSeconds); });
    return secondsText(state.elapsedSeconds);
}

} // namespace tallywick
