#pragma once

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

// The program's source: a Mersenne Twister seeded from the high-resolution clock.
class ClockSeededRandom final : public RandomSource {
public:
    void reseedFromClock() override;
    float next() override;

private:
    std::mt19937 engine_;
};

} // namespace tallywick
