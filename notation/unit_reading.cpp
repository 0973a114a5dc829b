// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/unit_reading.h"

#include <algorithm>
#include <optional>

#include "core/ascii.h"
#include "core/extended.h"
#include "core/parse_decimal.h"

namespace tarvenix::notation {

namespace {

constexpr UnitIndex kInch = UnitOf("in");
constexpr UnitIndex kFoot = UnitOf("ft");
constexpr Extended kInchesPerFoot = 12;

// The non-breaking spaces of UTF-8 (U+00A0 and the narrow U+202F), which
// plans and PDFs put wherever a blank may be.
constexpr std::string_view kNoBreakSpaces[] = {"\xC2\xA0", "\xE2\x80\xAF"};

bool EndsWithNoBreakSpace(std::string_view text, std::size_t& width) {
  for (const std::string_view space : kNoBreakSpaces) {
    if (text.ends_with(space)) {
      width = space.size();
      return true;
    }
  }
  return false;
}

bool StartsWithNoBreakSpace(std::string_view text, std::size_t& width) {
  for (const std::string_view space : kNoBreakSpaces) {
    if (text.starts_with(space)) {
      width = space.size();
      return true;
    }
  }
  return false;
}

std::string_view TrimTrailingBlanks(std::string_view text) {
  std::size_t width = 0;
  while (!text.empty()) {
    if (text.back() == ' ' || text.back() == '\t') {
      text.remove_suffix(1);
    } else if (EndsWithNoBreakSpace(text, width)) {
      text.remove_suffix(width);
    } else {
      break;
    }
  }
  return text;
}

std::string_view TrimLeadingBlanks(std::string_view text) {
  std::size_t width = 0;
  while (!text.empty()) {
    if (text.front() == ' ') {
      text.remove_prefix(1);
    } else if (StartsWithNoBreakSpace(text, width)) {
      text.remove_prefix(width);
    } else {
      break;
    }
  }
  return text;
}

// What plans and PDFs write for marks and fractions, and the ASCII the
// scanner reads instead.
struct Typographic {
  std::string_view written;
  std::string_view read;
};

constexpr Typographic kTypographic[] = {
    {"\xE2\x80\xB2", "'"},   // prime
    {"\xE2\x80\xB3", "\""},  // double prime
    {"\xE2\x80\x99", "'"},   // right single quotation mark
    {"\xE2\x80\x9D", "\""},  // right double quotation mark
    {"\xC2\xA0", " "},       // no-break space
    {"\xE2\x80\xAF", " "},   // narrow no-break space
    {"\xC2\xBD", "1/2"},     // vulgar fractions
    {"\xC2\xBC", "1/4"},     {"\xC2\xBE", "3/4"},     {"\xE2\x85\x9B", "1/8"}, {"\xE2\x85\x9C", "3/8"},
    {"\xE2\x85\x9D", "5/8"}, {"\xE2\x85\x9E", "7/8"}, {"\xE2\x85\x93", "1/3"}, {"\xE2\x85\x94", "2/3"},
    {"\xE2\x85\x95", "1/5"}, {"\xE2\x85\x96", "2/5"}, {"\xE2\x85\x97", "3/5"}, {"\xE2\x85\x98", "4/5"},
    {"\xE2\x85\x99", "1/6"}, {"\xE2\x85\x9A", "5/6"},
};

// The value text with typographic marks, non-breaking spaces and vulgar
// fractions in ASCII ("3½″" reads as "3 1/2\""), in a buffer of the
// thread's own; an ASCII text as it is.
std::string_view InAscii(std::string_view text) {
  if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return text;
  thread_local std::string buffer;
  buffer.clear();
  for (std::size_t i = 0; i < text.size();) {
    const auto found = std::find_if(std::begin(kTypographic), std::end(kTypographic),
                                    [&](const Typographic& t) { return text.substr(i).starts_with(t.written); });
    if (found == std::end(kTypographic)) {
      buffer.push_back(text[i++]);
      continue;
    }
    // "3½": whole inches and a fraction; a digit right after one stays apart.
    const bool fraction = found->read.find('/') != std::string_view::npos;
    if (fraction && !buffer.empty() && IsDigit(buffer.back())) buffer.push_back(' ');
    buffer.append(found->read);
    i += found->written.size();
    if (fraction && i < text.size() && IsDigit(text[i])) buffer.push_back(' ');
  }
  return buffer;
}

// One written amount: a decimal number ("16.5"), a fraction ("3/64") or whole
// inches and a fraction ("12 1/2", "12-1/2").
struct Amount {
  std::string_view number;  // empty when there is only a fraction
  std::string_view numerator;
  std::string_view denominator;  // empty when there is no fraction
};

// Walks the value text: amounts, blanks and unit marks.
class ValueScanner {
 public:
  explicit ValueScanner(std::string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ == text_.size(); }

  void SkipBlanks() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  }

  // A dash between feet and inches, with blanks around it or none.
  void SkipDash() {
    if (At(pos_) != '-') return;
    ++pos_;
    SkipBlanks();
  }

  // An optional "+" or "-"; true for "-".
  bool Sign() {
    if (pos_ == text_.size() || (text_[pos_] != '+' && text_[pos_] != '-')) return false;
    return text_[pos_++] == '-';
  }

  bool ReadAmount(Amount& amount) {
    const std::size_t end = DecimalEnd(pos_);
    if (end == pos_) return false;
    const std::string_view number = text_.substr(pos_, end - pos_);
    amount = {};
    if (DigitsEnd(pos_) == end) {
      // "3/64" or whole inches before a fraction after "-" or blanks.
      if (ReadFraction(pos_, amount)) return true;
      std::size_t next = end;
      if (At(next) == '-') {
        ++next;
      } else {
        while (At(next) == ' ') ++next;
      }
      if (next != end && ReadFraction(next, amount)) {
        amount.number = number;
        return true;
      }
    }
    amount.number = number;
    pos_ = end;
    return true;
  }

  // "'" (feet), "\"" or "''" (inches) or a unit name in any case.
  std::optional<UnitIndex> ReadUnit() {
    markWritten_ = At(pos_) == '\'' || At(pos_) == '"';
    if (At(pos_) == '\'' && At(pos_ + 1) == '\'') {
      pos_ += 2;
      return kInch;
    }
    if (markWritten_) return text_[pos_++] == '\'' ? kFoot : kInch;
    std::size_t end = pos_;
    while (end < text_.size() && IsLetter(text_[end])) ++end;
    const auto unit = UnitByName(text_.substr(pos_, end - pos_));
    if (unit) pos_ = end;
    return unit;
  }

  // Whether the unit ReadUnit read last was a mark ("'", "\"") or a name.
  bool MarkWritten() const { return markWritten_; }

 private:
  char At(std::size_t i) const { return i < text_.size() ? text_[i] : '\0'; }

  std::size_t DigitsEnd(std::size_t i) const {
    while (i < text_.size() && IsDigit(text_[i])) ++i;
    return i;
  }

  // The end of a decimal number from `from` on (digits, point, digits,
  // exponent, at least one digit before the exponent), or `from` for none.
  std::size_t DecimalEnd(std::size_t from) const {
    std::size_t i = DigitsEnd(from);
    std::size_t digits = i - from;
    if (At(i) == '.') {
      const std::size_t fractionEnd = DigitsEnd(i + 1);
      digits += fractionEnd - i - 1;
      i = fractionEnd;
    }
    if (digits == 0) return from;
    if (At(i) == 'e' || At(i) == 'E') {
      std::size_t exponent = i + 1;
      if (At(exponent) == '+' || At(exponent) == '-') ++exponent;
      const std::size_t exponentEnd = DigitsEnd(exponent);
      if (exponentEnd != exponent) i = exponentEnd;
    }
    return i;
  }

  // "N/D" in whole digits from `from` on.
  bool ReadFraction(std::size_t from, Amount& amount) {
    const std::size_t numeratorEnd = DigitsEnd(from);
    if (numeratorEnd == from || At(numeratorEnd) != '/') return false;
    const std::size_t denominatorEnd = DigitsEnd(numeratorEnd + 1);
    if (denominatorEnd == numeratorEnd + 1) return false;
    amount.numerator = text_.substr(from, numeratorEnd - from);
    amount.denominator = text_.substr(numeratorEnd + 1, denominatorEnd - numeratorEnd - 1);
    pos_ = denominatorEnd;
    return true;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  bool markWritten_ = false;
};

Extended NumberOf(std::string_view digits) {
  Extended value{};
  ParseDecimalInScope(digits, value);  // the scanner only hands over numbers
  return value;
}

// feet × 12, + inches, + numerator ÷ denominator, each rounded once; false
// for a zero denominator.
bool Total(const Amount* feet, const Amount& amount, Extended& total) {
  bool started = false;
  if (feet != nullptr) {
    total = Mul(NumberOf(feet->number), kInchesPerFoot);
    started = true;
  }
  if (!amount.number.empty()) {
    const Extended whole = NumberOf(amount.number);
    total = started ? Add(total, whole) : whole;
    started = true;
  }
  if (!amount.denominator.empty()) {
    const Extended denominator = NumberOf(amount.denominator);
    if (denominator == Extended{}) return false;
    const Extended part = Div(NumberOf(amount.numerator), denominator);
    total = started ? Add(total, part) : part;
  }
  CheckFaults();
  return true;
}

// A value with units or imperial notation: an amount and its unit, or feet
// followed by inches.
bool ReadNotation(std::string_view text, const ReadingRules& rules, LineReading& reading) {
  ValueScanner scanner(text);
  const bool negative = scanner.Sign();
  Amount first;
  if (!scanner.ReadAmount(first)) return false;
  scanner.SkipBlanks();
  std::optional<UnitIndex> unit = scanner.ReadUnit();
  reading.unitWritten = unit.has_value();
  if (!unit) {
    // "3 1/2" in the default unit; a lone number was read as a plain line.
    if (!scanner.AtEnd() || first.denominator.empty()) return false;
    unit = rules.defaultUnit;
  }
  Extended total{};
  scanner.SkipBlanks();
  if (*unit == kFoot && !scanner.AtEnd()) {
    // 6'-6", and after the foot mark the inches without theirs: 5'6, 5'-6.
    const bool footMark = scanner.MarkWritten();
    scanner.SkipDash();
    Amount inches;
    if (!first.denominator.empty() || !scanner.ReadAmount(inches)) return false;
    scanner.SkipBlanks();
    const std::optional<UnitIndex> inchUnit = scanner.AtEnd() ? std::nullopt : scanner.ReadUnit();
    if (inchUnit ? *inchUnit != kInch : !footMark) return false;
    if (!scanner.AtEnd() || !Total(&first, inches, total)) return false;
    unit = kInch;
  } else if (!scanner.AtEnd() || !Total(nullptr, first, total)) {
    return false;
  }
  reading.unit = *unit;
  reading.value = negative ? -total : total;
  return true;
}

// The value text with every "," made a ".", in a buffer of the thread's own.
std::string_view WithDecimalPoints(std::string_view text) {
  thread_local std::string buffer;
  buffer.assign(text);
  std::replace(buffer.begin(), buffer.end(), ',', '.');
  return buffer;
}

// The last ":" followed by a blank or a non-breaking space; npos for none.
std::size_t LastColonAndBlank(std::string_view line) {
  std::size_t width = 0;
  for (std::size_t end = line.size(); end > 0; --end) {
    if (line[end - 1] != ':') continue;
    const std::string_view after = line.substr(end);
    if (after.starts_with(' ') || StartsWithNoBreakSpace(after, width)) return end - 1;
  }
  return std::string_view::npos;
}

// The label is everything before the last ": " or tab, tabs and colons
// included ("A\tB\t5 m" has the label "A\tB").
void SplitLabel(std::string_view line, std::string_view& label, std::string_view& value) {
  const std::size_t tab = line.rfind('\t');
  const std::size_t colon = LastColonAndBlank(line);
  const bool byTab = tab != std::string_view::npos && (colon == std::string_view::npos || tab > colon);
  if (byTab) {
    label = line.substr(0, tab);
    value = line.substr(tab + 1);
  } else if (colon != std::string_view::npos) {
    label = line.substr(0, colon);
    value = line.substr(colon + 1);  // the blank goes with the leading blanks
  } else {
    label = {};
    value = line;
  }
}

}  // namespace

bool ReadLine(std::string_view line, const ReadingRules& rules, LineReading& reading) {
  reading.unit = rules.defaultUnit;
  reading.unitWritten = false;
  if (!rules.units) {
    // The whole line is the number, as in the window.
    reading.label = {};
    reading.echo = line;
    reading.written = TrimLeadingBlanks(line);
    return ParseDecimalInScope(rules.decimalComma ? WithDecimalPoints(line) : line, reading.value);
  }
  reading.echo = TrimTrailingBlanks(line);
  std::string_view value;
  SplitLabel(reading.echo, reading.label, value);
  reading.written = TrimLeadingBlanks(value);
  const std::string_view ascii = InAscii(reading.written);
  const std::string_view text = rules.decimalComma ? WithDecimalPoints(ascii) : ascii;
  if (ParseDecimalInScope(text, reading.value)) return true;
  return ReadNotation(text, rules, reading);
}

}  // namespace tarvenix::notation
