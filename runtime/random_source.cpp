// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/random_source.h"

#include <chrono>
#include <utility>

namespace tallywick {

std::uint64_t highResolutionTicks() {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

ClockSeededRandom::ClockSeededRandom(Clock clock)
    : clock_(std::move(clock)) {}

void ClockSeededRandom::reseedFromClock() {
    const std::uint64_t ticks = clock_();
    // seed_seq spreads both halves of the tick count over the whole state, so seeds a
    // few nanoseconds apart still give unrelated sequences.
    std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
    engine_.seed(seed);
}

float ClockSeededRandom::next() {
    // The top 24 bits of a draw, scaled by 2^-24: every float that comes out is exact
    // and strictly below 1.
    return static_cast<float>(engine_() >> 8) * 0x1p-24f;
}

} // namespace tallywick
