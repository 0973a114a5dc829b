// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/key_filters.h"

#include <gtest/gtest.h>

namespace tarvenix {
namespace {

TEST(InputKeyFilter, PassesDigitsPointAndEditingKeysTurnsCommaIntoPoint) {
  for (char c = '0'; c <= '9'; ++c) EXPECT_EQ(InputKeyFilter(c), c);
  // 8 is Backspace and 13 is Enter; they pass unchanged so that editing and confirming still work.
  EXPECT_EQ(InputKeyFilter(8), char{8});
  EXPECT_EQ(InputKeyFilter(13), char{13});
  EXPECT_EQ(InputKeyFilter(','), '.');
  EXPECT_EQ(InputKeyFilter('.'), '.');
  // Signs and "e" are refused here although the parser reads them. 3, 22, 24 and 26 are what
  // Ctrl+C, V, X and Z send, and 0xE9 is a byte beyond ASCII that may be negative as a char.
  for (char c : {'-', '+', 'e', 'E', 'a', ' ', '\t', '\n', char{3}, char{22}, char{24}, char{26}, char{127}, char{0},
                 static_cast<char>(0xE9)}) {
    EXPECT_FALSE(InputKeyFilter(c).has_value()) << int(c);
  }
}

TEST(ModellerKeyFilter, PassesEveryPrintableCharacterTurnsCommaIntoPoint) {
  // Whole code points, including one above 16 bits, must come back unaltered.
  for (const char32_t c : {U'0', U'.', U'a', U'Z', U' ', U':', U'\'', U'"', U'-', U'/', U'\u00D8', U'\u2032', U'\u00BD',
                           U'\u0142', U'\u00A0', U'\U0001F600'}) {
    EXPECT_EQ(ModellerKeyFilter(c), c) << static_cast<unsigned>(c);
  }
  EXPECT_EQ(ModellerKeyFilter(U','), U'.');
  EXPECT_EQ(ModellerKeyFilter(8), char32_t{8});
  EXPECT_EQ(ModellerKeyFilter(13), char32_t{13});
  // Tab, line feed and Escape are refused like the other controls, as is 0x85, a control character
  // above ASCII.
  for (const char32_t c : {0u, 3u, 9u, 10u, 22u, 27u, 127u, 0x85u}) {
    EXPECT_FALSE(ModellerKeyFilter(c).has_value()) << static_cast<unsigned>(c);
  }
}

TEST(ScaleKeyFilter, PassesOnlyDigitsAndBackspace) {
  for (char c = '0'; c <= '9'; ++c) EXPECT_EQ(ScaleKeyFilter(c), c);
  EXPECT_EQ(ScaleKeyFilter(8), char{8});
  // Enter is refused here, unlike in the input field, and so is the "$" that a scale text may
  // carry.
  for (char c : {',', '.', '-', '$', 'x', ' ', char{13}, char{3}, char{22}}) {
    EXPECT_FALSE(ScaleKeyFilter(c).has_value()) << int(c);
  }
}

TEST(ScaleFieldExit, EmptyAndZeroBecomeOne) {
  // The match is on the exact text: "00" and " 0" stay as typed.
  EXPECT_EQ(ScaleFieldExit(""), "1");
  EXPECT_EQ(ScaleFieldExit("0"), "1");
  for (const char* kept : {"00", "007", "50", " 0", "1"}) EXPECT_EQ(ScaleFieldExit(kept), kept);
}

}  // namespace
}  // namespace tarvenix
