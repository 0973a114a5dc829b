// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole-string decimal parser of the input lines: locale-free, and it
// fails unless the entire text is consumed.

#include <optional>
#include <string_view>

#include "core/extended.h"

namespace tarvenix {

// Blanks, optional sign, digits, optional "." and digits, optional exponent.
// Throws Error("Floating point overflow") for a value beyond the extended
// range.
std::optional<Extended> ParseDecimal(std::string_view text);

// The same, without its own FpuScope, for callers that already hold one:
// false for a text that is not a number, else true with `value` set.
bool ParseDecimalInScope(std::string_view text, Extended& value);

// The same, for callers that test the fault flags themselves once for many
// values: a value's own faults are left in the sticky flags, not raised. A
// text of more than 19 digits is still checked step by step and may throw.
bool ParseDecimalUnchecked(std::string_view text, Extended& value);

}  // namespace tarvenix
