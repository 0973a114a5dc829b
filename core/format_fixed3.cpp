// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/format_fixed3.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "core/extended.h"
#include "core/powers_of_ten.h"

namespace tarvenix {

namespace {

constexpr int kDigits = 18;                // digits of D after the carry digit
constexpr int kLargestFixedExponent = 35;  // k above this: scientific form
// The result digits of an exponent k: k + 1 whole digits and the decimals.
constexpr int ResultDigits(int k) { return k + 1 + kResultDecimals; }
// Up to here the result digits and the one after them fit in D.
constexpr int kLargestShortExponent = kDigits - kResultDecimals - 2;
// The value in units of the last decimal, per whole unit.
constexpr std::uint64_t kDecimalScale = [] {
  std::uint64_t scale = 1;
  for (int i = 0; i < kResultDecimals; ++i) scale *= 10;
  return scale;
}();
constexpr std::uint64_t kTenPow18 = 1000000000000000000ULL;
constexpr Extended kTenPow17 = Extended(100000000000000000);  // exact in extended precision
constexpr Extended kLargestFinite = ExtendedConstant(0xFFFFFFFFFFFFFFFF, 16320);

static_assert(kMaxFixed3Length >= 1 + 1 + (kLargestFixedExponent + 1) + 1 + kResultDecimals);

// The magnitude scaled into [1, 16) together with its decimal exponent.
struct Scaled {
  Extended s;
  int k;
};

// t = floor(e * 19728 / 65536) is floor(e * log10(2)) for the exponents that
// occur; it is 0 exactly for e <= 3, that is for s < 16.
Scaled ScaleMagnitude(Extended m) {
  Scaled r{m, 0};
  if (m < Extended(10)) {
    return r;
  }
  while (r.s >= Extended(16)) {
    const int e = BinaryExponent(r.s);
    const int t = (e * 19728) >> 16;
    r.s = DivideByPowerOfTen(r.s, t);
    r.k += t;
  }
  return r;
}

constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
    pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

constexpr std::array<std::uint64_t, 19> kPowersOfTen = [] {
  std::array<std::uint64_t, 19> powers{};
  std::uint64_t p = 1;
  for (auto& power : powers) {
    power = p;
    p *= 10;
  }
  return powers;
}();

// Writes `value` as exactly `count` digits with leading zeros, ending just
// before `end`.
void WriteDigitsBackwards(std::uint64_t value, int count, char* end) {
  for (; count >= 2; count -= 2) {
    const std::size_t pair = 2 * static_cast<std::size_t>(value % 100);
    value /= 100;
    *--end = kDigitPairs[pair + 1];
    *--end = kDigitPairs[pair];
  }
  if (count == 1) *--end = static_cast<char>('0' + value % 10);
}

// Writes `value` without leading zeros (a single "0" for zero), ending just
// before `end`; returns where the text begins.
char* WriteNumberBackwards(std::uint64_t value, char* end) {
  while (value >= 100) {
    const std::size_t pair = 2 * static_cast<std::size_t>(value % 100);
    value /= 100;
    *--end = kDigitPairs[pair + 1];
    *--end = kDigitPairs[pair];
  }
  if (value >= 10) {
    *--end = kDigitPairs[2 * value + 1];
    *--end = kDigitPairs[2 * value];
  } else {
    *--end = static_cast<char>('0' + value);
  }
  return end;
}

std::size_t WriteText(const char* text, std::size_t length, char* to) {
  std::memcpy(to, text, length);
  return length;
}

// The fixed form for k <= kLargestShortExponent. The first n result digits
// and the digit after them come straight from D by integer division; rounded,
// and with the carry digit in front, they read as one number: the value in
// units of the last decimal (thousandths).
std::size_t WriteShortFixedForm(const DecimalParts& parts, char* to) {
  const int n = ResultDigits(parts.exponent);
  std::uint64_t carry = 0;
  std::uint64_t d = parts.digits;
  if (d >= kTenPow18) {
    carry = 1;
    d -= kTenPow18;
  }
  const std::uint64_t withNext = d / kPowersOfTen[static_cast<std::size_t>(17 - n)];
  std::uint64_t thousandths = carry * kPowersOfTen[static_cast<std::size_t>(n)] + withNext / 10;
  if (withNext % 10 >= 5) ++thousandths;

  char text[kMaxFixed3Length];
  char* const end = text + sizeof text;
  WriteDigitsBackwards(thousandths % kDecimalScale, kResultDecimals, end);
  char* const point = end - kResultDecimals - 1;
  *point = '.';
  char* begin = WriteNumberBackwards(thousandths / kDecimalScale, point);
  if (parts.negative) *--begin = '-';
  return WriteText(begin, static_cast<std::size_t>(end - begin), to);
}

// The general case: the carry digit and the 18 digits of D as a string,
// rounded half-up at the n-th result digit by looking at the digit after it;
// result digits past the 18th are zeros.
struct DigitString {
  std::array<char, 1 + ResultDigits(kLargestFixedExponent)> text;  // carry digit first

  explicit DigitString(std::uint64_t d) {
    text.fill('0');
    if (d >= kTenPow18) {
      text[0] = '1';
      d -= kTenPow18;
    }
    WriteDigitsBackwards(d, kDigits, &text[1 + kDigits]);
  }

  void RoundAt(int n) {
    if (n >= kDigits || text[static_cast<std::size_t>(n + 1)] < '5') return;
    for (int i = n; i >= 0; --i) {
      char& digit = text[static_cast<std::size_t>(i)];
      if (digit != '9') {
        ++digit;
        return;
      }
      digit = '0';
    }
  }

  bool Carry() const { return text[0] == '1'; }
  const char* Result() const { return &text[1]; }  // the result digits
};

std::size_t WriteFixedForm(const DecimalParts& parts, char* to) {
  DigitString digits(parts.digits);
  digits.RoundAt(ResultDigits(parts.exponent));
  std::size_t n = 0;
  if (parts.negative) to[n++] = '-';
  if (digits.Carry()) to[n++] = '1';
  const auto whole = static_cast<std::size_t>(parts.exponent + 1);
  std::memcpy(to + n, digits.Result(), whole);
  n += whole;
  to[n++] = '.';
  std::memcpy(to + n, digits.Result() + whole, kResultDecimals);
  return n + kResultDecimals;
}

std::size_t WriteScientificForm(const DecimalParts& parts, char* to) {
  DigitString digits(parts.digits);
  digits.RoundAt(2);
  const bool carry = digits.Carry();
  const int exponent = carry ? parts.exponent + 1 : parts.exponent;
  to[0] = parts.negative ? '-' : ' ';
  to[1] = carry ? '1' : digits.Result()[0];
  to[2] = '.';
  to[3] = carry ? digits.Result()[0] : digits.Result()[1];
  to[4] = 'E';
  to[5] = '+';
  WriteDigitsBackwards(static_cast<std::uint64_t>(exponent), 4, to + 10);
  return 10;
}

}  // namespace

DecimalParts Decompose(Extended x) {
  DecimalParts parts;
  Extended m = x;
  if (x < Extended(0)) {
    parts.negative = true;
    m = -x;
  }
  if (!(m <= kLargestFinite)) {  // infinite or not a number
    const Examined examined = Examine(x);
    parts.negative = examined.Negative();
    parts.kind = examined.Infinite() ? DecimalParts::kInfinite : DecimalParts::kNotANumber;
    return parts;
  }
  if (m == Extended(0)) parts.negative = Examine(x).Negative();  // -0 keeps its sign
  const Scaled scaled = ScaleMagnitude(m);
  parts.digits = static_cast<std::uint64_t>(RoundToInt64(Mul(scaled.s, kTenPow17)));
  parts.exponent = scaled.k;
  return parts;
}

std::size_t WriteDecimalParts(const DecimalParts& parts, char* to) {
  if (parts.kind == DecimalParts::kInfinite) return WriteText(parts.negative ? "-Inf" : "+Inf", 4, to);
  if (parts.kind == DecimalParts::kNotANumber) return WriteText("Nan", 3, to);
  if (parts.exponent <= kLargestShortExponent) return WriteShortFixedForm(parts, to);
  if (parts.exponent <= kLargestFixedExponent) return WriteFixedForm(parts, to);
  return WriteScientificForm(parts, to);
}

void AppendFixed3(Extended x, std::string& out) {
  char text[kMaxFixed3Length];
  out.append(text, WriteDecimalParts(Decompose(x), text));
}

std::string FormatFixed3(Extended x) {
  FpuScope scope;
  std::string out;
  AppendFixed3(x, out);
  return out;
}

}  // namespace tarvenix
