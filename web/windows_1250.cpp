// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/windows_1250.h"

#include <array>
#include <cstdint>

namespace tarvenix::web {

namespace {

// The character of each byte from 0x80 up; 0: the byte stands for none.
constexpr std::array<char32_t, 128> kUpperHalf = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0000, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// The next character of `text` from `at`, moving `at` past it; nothing for a
// byte that does not start a well-formed UTF-8 sequence.
std::optional<char32_t> NextCharacter(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  // The leading bits of the first byte give the length: 0 means one byte, 110 two, 1110 three and
  // 11110 four. Any other pattern, such as a continuation byte's 10, gives 0 and is refused.
  const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || at + length > text.size()) return std::nullopt;
  // The mask keeps the first byte's payload: five bits for length 2 (0x1F), four for 3 and three
  // for 4. For the bytes E2 82 AC this gives 2, then 0x82, then 0x20AC, the euro sign.
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next >> 6) != 0x2) return std::nullopt;
    c = (c << 6) | (next & 0x3F);
  }
  // Moved only on success, so after a failure `at` still points to the byte that could not be
  // read.
  at += length;
  return c;
}

std::optional<char> ByteOf(char32_t c) {
  // ASCII is the same in both encodings. Returning here also keeps U+0000 out of the table search,
  // where it would match the zeros that mark unused bytes.
  if (c < 0x80) return static_cast<char>(c);
  for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
    if (kUpperHalf[i] == c) return static_cast<char>(0x80 + i);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ToWindows1250(std::string_view utf8) {
  std::string out;
  // Enough for any input, as each character takes at least one byte in UTF-8 and exactly one here.
  out.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const std::optional<char32_t> c = NextCharacter(utf8, at);
    // One unreadable or unsupported character fails the whole text; nothing is replaced or left
    // out, so the caller can report the line.
    if (!c) return std::nullopt;
    const std::optional<char> byte = ByteOf(*c);
    if (!byte) return std::nullopt;
    out.push_back(*byte);
  }
  return out;
}

}  // namespace tarvenix::web
