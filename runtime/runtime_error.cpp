// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/runtime_error.h"

namespace tallywick {

RuntimeError::RuntimeError(int number, const std::string& message)
    : std::runtime_error(message)
    , number_(number) {}

OverflowError::OverflowError()
    : RuntimeError(Number, "数值溢出（错误 6）：结果超出了程序能处理的范围。") {}

} // namespace tallywick
