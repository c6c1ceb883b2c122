// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace tallywick {

// Where questions get their randomness. The engine receives it as a parameter, so tests
// can hand it scripted draws.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // Starts a new sequence from the current time.
    virtual void reseedFromClock() = 0;
    // The next value r, uniform, with 0 <= r < 1.
    virtual float next() = 0;
};

// The tick count of the high-resolution clock: what the program seeds from.
std::uint64_t highResolutionTicks();

// The program's source: a Mersenne Twister seeded from a clock's tick count. The clock is
// the high-resolution clock unless a test gives ticks of its own.
class ClockSeededRandom final : public RandomSource {
public:
    using Clock = std::function<std::uint64_t()>;

    explicit ClockSeededRandom(Clock clock = highResolutionTicks);

    void reseedFromClock() override;
    float next() override;

private:
    Clock clock_;
    std::mt19937 engine_;
};

} // namespace tallywick
