// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace tallywick {

// An error raised while a step of the quiz runs. It carries the number users and the
// documentation know it by and a message that can be shown to the user as it is.
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, const std::string& message);

    int number() const noexcept { return number_; }

private:
    int number_;
};

// Error 6: a 16-bit count or sum left -32768..32767, or a typed number lies beyond the
// range of single precision. Whatever was being computed is not stored.
class OverflowError : public RuntimeError {
public:
    static constexpr int Number = 6;

    OverflowError();
    // The same error, told in words that fit where it happened.
    explicit OverflowError(const std::string& message);
};

} // namespace tallywick
