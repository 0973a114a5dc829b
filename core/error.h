// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one error type of the program. Every command handler of the window and
// the command-line tool report it the same way (see ErrorBoxText).

#include <stdexcept>
#include <string>
#include <string_view>

namespace tarvenix {

class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& text) : std::runtime_error(text) {}
};

// Texts of the floating-point faults.
inline constexpr std::string_view kDivisionByZeroText = "Floating point division by zero";
inline constexpr std::string_view kInvalidOperationText = "Invalid floating point operation";
inline constexpr std::string_view kOverflowText = "Floating point overflow";

// The text the error box shows for an error text: a full stop is added when the
// last character sorts after "." (so "...zero" gets one, "...)" does not).
std::string ErrorBoxText(std::string_view text);

}  // namespace tarvenix
