// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tallywick {

// Rounds to the nearest single-precision value (ties to even). A value that would round
// beyond the single range throws OverflowError.
float toSingle(double value);

} // namespace tallywick
