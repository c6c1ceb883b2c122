// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/runtime_error.h"

#include <utility>

namespace tallywick {

// The limits a quiz can reach: a typed number too large to read, the answer counts full
// (32767 right, 32767 wrong, or 32767 in all), and the seconds count full (32767).
enum class Limit { TypedNumber, AnswerCount, Seconds };

// The overflow error at one of those limits, with a message written for the pupil: what
// happened and what to do about it.
class LimitReached : public OverflowError {
public:
    explicit LimitReached(Limit limit);

    Limit limit() const noexcept { return limit_; }

private:
    Limit limit_;
};

// Runs a step of the quiz; an overflow in it becomes LimitReached for that limit.
template <typename Step>
auto atLimit(Limit limit, Step&& step) {
    try {
        return std::forward<Step>(step)();
    } catch (const OverflowError&) {
        throw LimitReached(limit);
    }
}

} // namespace tallywick
