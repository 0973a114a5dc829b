// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole-string integer parser of the scale fields: locale-free, and it
// fails unless the entire text is consumed.

#include <cstdint>
#include <optional>
#include <string_view>

namespace tarvenix {

// Blanks, optional sign, then decimal digits within the 32-bit range, or a
// hexadecimal pattern up to FFFFFFFF after "$", "x", "X", "0x" or "0X" (taken
// as two's complement, negated by a "-").
std::optional<std::int32_t> ParseInteger(std::string_view text);

}  // namespace tarvenix
