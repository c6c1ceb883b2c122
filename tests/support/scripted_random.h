// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/random_source.h"

#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

// A draw that gives operand value n (1..10), and one that gives operator index k (1..4):
// the middle of the value's slice of [0, 1).
inline float operandDraw(int n) {
    return (static_cast<float>(n) - 0.5f) / 10.0f;
}
inline float operatorDraw(int k) {
    return (static_cast<float>(k) - 0.5f) / 4.0f;
}

// A random source that hands out the draws a test gives it, and counts reseeds.
class ScriptedRandom final : public tallywick::RandomSource {
public:
    ScriptedRandom(std::initializer_list<float> draws = {})
        : draws_(draws) {}

    // Adds the three draws that make the next question num1, op, num2 ("+", "-", "*", "/").
    void queueQuestion(int num1, std::string_view op, int num2) {
        const int opIndex = static_cast<int>(std::string_view("+-*/").find(op)) + 1;
        draws_.insert(draws_.end(), {operandDraw(num1), operandDraw(num2), operatorDraw(opIndex)});
    }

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
