// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An input line's number read piece by piece, for lines too long to hold in
// memory: the same judgement and the same value as ParseDecimal on the whole
// text, keeping only what the value needs.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/extended.h"

namespace tarvenix {

class DecimalStream {
 public:
  // The next piece of the line's text.
  void Feed(std::string_view piece);

  // No character so far rules the text out as a number.
  bool StillANumber() const { return state_ != State::kNotANumber; }

  // The digits so far already exceed the extended range: if the text ends as
  // a number, Finish raises the overflow.
  bool Overflowed() const { return faults_ != 0; }

  // Ends the text: false when it is not a number, else true with `value` set.
  // Throws Error as ParseDecimal does.
  bool Finish(Extended& value) const;

 private:
  enum class State : std::uint8_t {
    kBlanks,        // leading blanks
    kSign,          // after the sign: something must follow
    kInteger,       // digits before the point
    kFraction,      // after the point
    kExponentMark,  // after "E": a sign or a digit must follow
    kExponentSign,  // a digit must follow
    kExponent,      // exponent digits
    kNotANumber,
  };
  static State Next(State state, char c);
  // A text ending in `state` is a number.
  static bool Ends(State state) {
    return state == State::kInteger || state == State::kFraction || state == State::kExponent;
  }
  friend bool IsDecimalText(std::string_view text);
  std::size_t IdleDigits(std::string_view text);
  void AddDigit(unsigned digit);
  void AddExponentDigit(unsigned digit);
  Extended Digits() const;

  State state_ = State::kBlanks;
  bool negative_ = false;
  bool exponentNegative_ = false;
  std::uint64_t exact_ = 0;          // the first digits, while they fit
  std::uint64_t digitCount_ = 0;     // before and after the point
  std::int64_t fractionDigits_ = 0;  // after the point
  Extended value_ = Extended(0);     // the digits beyond the exact part
  bool infinite_ = false;
  std::int64_t exponent_ = 0;
  std::uint16_t faults_ = 0;  // of the accumulation
};

// The text has the form of a number (sign, digits, point, exponent), whatever
// its value: ParseDecimal either gives its value or raises a fault.
bool IsDecimalText(std::string_view text);

}  // namespace tarvenix
