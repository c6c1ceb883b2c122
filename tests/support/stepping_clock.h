// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// A clock for the clock-seeded random source that a test controls: each reading is one tick
// after the last, like questions asked a nanosecond apart. Copies share nothing, so hand
// the source a fresh one.
class SteppingClock {
public:
    explicit SteppingClock(std::uint64_t first = 1'700'000'000'000'000'000u)
        : next_(first) {}

    std::uint64_t operator()() { return next_++; }

private:
    std::uint64_t next_;
};
