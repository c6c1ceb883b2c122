// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/runtime_error.h"

namespace tallywick {

RuntimeError::RuntimeError(int number, const std::string& message)
    : std::runtime_error(message)
    , number_(number) {}

OverflowError::OverflowError()
    : OverflowError("数值溢出（错误 6）：结果超出了程序能处理的范围。") {}

OverflowError::OverflowError(const std::string& message)
    : RuntimeError(Number, message) {}

} // namespace tallywick
