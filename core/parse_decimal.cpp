// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/parse_decimal.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/ascii.h"
#include "core/decimal_stream.h"
#include "core/extended.h"
#include "core/powers_of_ten.h"

namespace tarvenix {

namespace {

// Decimal totals at or beyond this many places give infinity or zero directly.
constexpr std::int64_t kSaturatingTotal = 5120;
// Written exponents are read exactly up to here and held there beyond; any
// exponent this large already saturates the total.
constexpr std::int64_t kExponentCeiling = std::int64_t{1} << 40;
// Up to this many digits every partial value is an integer below 2^64, which
// extended precision holds exactly: the accumulation is done in integers.
constexpr std::size_t kExactDigits = 19;

std::size_t SkipDigits(std::string_view text, std::size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

// The written form split into its parts; nullopt when the text is not a number.
struct DecimalForm {
  bool negative = false;
  std::string_view integerDigits;
  std::string_view fractionDigits;
  std::int64_t exponent = 0;
};

std::optional<std::int64_t> ReadExponent(std::string_view text, std::size_t& i) {
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  const std::size_t start = i;
  std::int64_t value = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > kExponentCeiling) value = kExponentCeiling;
  }
  if (i == start) return std::nullopt;
  return negative ? -value : value;
}

std::optional<DecimalForm> Split(std::string_view text) {
  DecimalForm form;
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    form.negative = text[i] == '-';
    ++i;
  }
  if (i == text.size()) return std::nullopt;
  const std::size_t integerStart = i;
  i = SkipDigits(text, i);
  form.integerDigits = text.substr(integerStart, i - integerStart);
  if (i < text.size() && text[i] == '.') {
    const std::size_t fractionStart = ++i;
    i = SkipDigits(text, i);
    form.fractionDigits = text.substr(fractionStart, i - fractionStart);
  }
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    const auto exponent = ReadExponent(text, i);
    if (!exponent) return std::nullopt;
    form.exponent = *exponent;
  }
  if (i != text.size()) return std::nullopt;
  return form;
}

// value = value * 10 + digit over all digits, each step rounded to extended.
class DigitAccumulator {
 public:
  void Add(std::string_view digits) {
    for (const char c : digits) {
      const unsigned digit = static_cast<unsigned>(c - '0');
      if (count_ < kExactDigits) {
        exact_ = exact_ * 10 + digit;
        ++count_;
        continue;
      }
      if (count_ == kExactDigits) {
        value_ = static_cast<Extended>(exact_);
        ++count_;
      }
      value_ = tarvenix::Add(Mul(value_, Extended(10)), static_cast<Extended>(digit));
    }
  }
  Extended Value() const { return count_ <= kExactDigits ? static_cast<Extended>(exact_) : value_; }

 private:
  std::uint64_t exact_ = 0;
  std::size_t count_ = 0;
  Extended value_ = Extended(0);
};

[[gnu::always_inline]] inline Extended Scale(Extended value, std::int64_t total) {
  if (total >= kSaturatingTotal) return kInfinity;
  if (total <= -kSaturatingTotal) return Extended(0);
  if (total > 0) return MultiplyByPowerOfTen(value, static_cast<int>(total));
  if (total < 0) return DivideByPowerOfTen(value, static_cast<int>(-total));
  return value;
}

enum class ShortParse { kNumber, kNotANumber, kTooLong };

// The common short line in one pass: at most 19 digits, so the accumulation
// is exact in integers. kTooLong when the line needs the general path.
ShortParse ParseShort(std::string_view text, Extended& result) {
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p != end && *p == ' ') ++p;
  bool negative = false;
  if (p != end && (*p == '+' || *p == '-')) {
    negative = *p == '-';
    ++p;
  }
  if (p == end) return ShortParse::kNotANumber;
  std::uint64_t exact = 0;
  std::size_t digits = 0;
  for (; p != end && IsDigit(*p); ++p, ++digits) exact = exact * 10 + static_cast<unsigned>(*p - '0');
  std::int64_t fractionDigits = 0;
  if (p != end && *p == '.') {
    const char* const fractionStart = ++p;
    for (; p != end && IsDigit(*p); ++p, ++digits) exact = exact * 10 + static_cast<unsigned>(*p - '0');
    fractionDigits = p - fractionStart;
  }
  if (digits > kExactDigits) return ShortParse::kTooLong;
  std::int64_t exponent = 0;
  if (p != end && (*p == 'E' || *p == 'e')) {
    std::size_t i = static_cast<std::size_t>(p + 1 - text.data());
    const auto written = ReadExponent(text, i);
    if (!written) return ShortParse::kNotANumber;
    exponent = *written;
    p = text.data() + i;
  }
  if (p != end) return ShortParse::kNotANumber;
  const Extended value = Scale(static_cast<Extended>(exact), exponent - fractionDigits);
  result = negative ? -value : value;
  return ShortParse::kNumber;
}

bool ParseLong(std::string_view text, Extended& result) {
  const auto form = Split(text);
  if (!form) return false;
  DigitAccumulator digits;
  digits.Add(form->integerDigits);
  digits.Add(form->fractionDigits);
  CheckFaults();
  const std::int64_t total = form->exponent - static_cast<std::int64_t>(form->fractionDigits.size());
  const Extended value = Scale(digits.Value(), total);
  CheckFaults();
  result = form->negative ? -value : value;
  return true;
}

}  // namespace

bool ParseDecimalInScope(std::string_view text, Extended& result) {
  const ShortParse shortParse = ParseShort(text, result);
  if (shortParse == ShortParse::kTooLong) return ParseLong(text, result);
  if (shortParse == ShortParse::kNotANumber) return false;
  CheckFaults();
  return true;
}

bool ParseDecimalUnchecked(std::string_view text, Extended& result) {
  const ShortParse shortParse = ParseShort(text, result);
  if (shortParse == ShortParse::kTooLong) return ParseLong(text, result);
  return shortParse == ShortParse::kNumber;
}

std::optional<Extended> ParseDecimal(std::string_view text) {
  FpuScope scope;
  Extended value;
  if (!ParseDecimalInScope(text, value)) return std::nullopt;
  return value;
}

DecimalStream::State DecimalStream::Next(State state, char c) {
  const bool digit = IsDigit(c);
  const bool sign = c == '+' || c == '-';
  const bool mark = c == 'E' || c == 'e';
  switch (state) {
    case State::kBlanks:
      if (c == ' ') return State::kBlanks;
      if (sign) return State::kSign;
      [[fallthrough]];
    case State::kSign:
    case State::kInteger:
      if (digit) return State::kInteger;
      if (c == '.') return State::kFraction;
      return mark ? State::kExponentMark : State::kNotANumber;
    case State::kFraction:
      if (digit) return State::kFraction;
      return mark ? State::kExponentMark : State::kNotANumber;
    case State::kExponentMark:
      if (sign) return State::kExponentSign;
      [[fallthrough]];
    case State::kExponentSign:
    case State::kExponent:
      return digit ? State::kExponent : State::kNotANumber;
    case State::kNotANumber:
      break;
  }
  return State::kNotANumber;
}

// value = value * 10 + digit as DigitAccumulator does it. A zero added to a
// zero value and anything added to an infinity leave the value as it is and
// raise nothing, so those steps are not taken.
void DecimalStream::AddDigit(unsigned digit) {
  ++digitCount_;
  if (digitCount_ <= kExactDigits) {
    exact_ = exact_ * 10 + digit;
    return;
  }
  if (digitCount_ == kExactDigits + 1) value_ = static_cast<Extended>(exact_);
  if (infinite_ || (digit == 0 && value_ == Extended(0))) return;
  value_ = tarvenix::Add(Mul(value_, Extended(10)), static_cast<Extended>(digit));
  infinite_ = Examine(value_).Infinite();
}

void DecimalStream::AddExponentDigit(unsigned digit) {
  exponent_ = exponent_ * 10 + digit;
  if (exponent_ > kExponentCeiling) exponent_ = kExponentCeiling;
}

Extended DecimalStream::Digits() const { return digitCount_ <= kExactDigits ? static_cast<Extended>(exact_) : value_; }

void DecimalStream::Feed(std::string_view piece) {
  FpuScope scope;
  for (std::size_t i = 0; i < piece.size() && state_ != State::kNotANumber;) {
    if (const std::size_t run = IdleDigits(piece.substr(i)); run != 0) {
      i += run;
      continue;
    }
    const char c = piece[i++];
    state_ = Next(state_, c);
    if (state_ == State::kInteger || state_ == State::kFraction) {
      if (IsDigit(c)) {
        AddDigit(static_cast<unsigned>(c - '0'));
        if (state_ == State::kFraction) ++fractionDigits_;
      }
    } else if (state_ == State::kExponent) {
      AddExponentDigit(static_cast<unsigned>(c - '0'));
    } else if (state_ == State::kSign) {
      negative_ = c == '-';
    } else if (state_ == State::kExponentSign) {
      exponentNegative_ = c == '-';
    }
  }
  faults_ |= x87::StatusWord() & x87::kFaults;
}

// Digits that cannot change the value (any digit after an infinity, zeros
// while the value is zero, any digit of an exponent already at its ceiling)
// are only counted, a whole run at once.
std::size_t DecimalStream::IdleDigits(std::string_view text) {
  const bool inDigits = state_ == State::kInteger || state_ == State::kFraction;
  const bool zeroSoFar = inDigits && !infinite_ && (digitCount_ <= kExactDigits ? exact_ == 0 : value_ == Extended(0));
  const bool idleValue = inDigits && infinite_;
  const bool idleExponent = state_ == State::kExponent && exponent_ == kExponentCeiling;
  if (!idleValue && !zeroSoFar && !idleExponent) return 0;
  const auto idle = [&](char c) { return zeroSoFar ? c == '0' : IsDigit(c); };
  const std::size_t run = static_cast<std::size_t>(std::find_if_not(text.begin(), text.end(), idle) - text.begin());
  if (idleValue || zeroSoFar) {
    digitCount_ += run;
    if (state_ == State::kFraction) fractionDigits_ += static_cast<std::int64_t>(run);
  }
  return run;
}

bool DecimalStream::Finish(Extended& result) const {
  if (!Ends(state_)) return false;
  FpuScope scope;
  if (faults_ != 0) x87::ThrowFault(faults_);
  const std::int64_t exponent = exponentNegative_ ? -exponent_ : exponent_;
  const Extended value = Scale(Digits(), exponent - fractionDigits_);
  CheckFaults();
  result = negative_ ? -value : value;
  return true;
}

bool IsDecimalText(std::string_view text) {
  DecimalStream::State state = DecimalStream::State::kBlanks;
  for (const char c : text) state = DecimalStream::Next(state, c);
  return DecimalStream::Ends(state);
}

}  // namespace tarvenix
