#pragma once

#include "runtime/random_source.h"

#include <deque>
#include <stdexcept>

// A random source that hands out the draws a test gives it, and counts reseeds.
class ScriptedRandom final : public tallywick::RandomSource {
public:
    ScriptedRandom(std::initializer_list<float> draws)
        : draws_(draws) {}

    void reseedFromClock() override { ++reseeds; }
    float next() override {
        if (draws_.empty())
            throw std::logic_error("the script has no more draws");
        const float draw = draws_.front();
        draws_.pop_front();
        return draw;
    }

    int reseeds = 0;
    bool exhausted() const { return draws_.empty(); }

private:
    std::deque<float> draws_;
};
