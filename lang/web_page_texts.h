// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts only the web page shows (web/): its choices beyond the window's
// menus, its further commands and its rescale question. Everything else on the page comes from the
// window's own texts.

#include <string_view>

namespace tarvenix {

struct WebPageTexts {
  std::string_view namedScale;       // the label of the list of named scales
  std::string_view chooseScale;      // its first entry, which chooses none
  std::string_view fractions;        // the label of the inch fraction choice
  std::string_view fractionsOff;     // its first entry: three decimals
  std::string_view copy;             // copies the results
  std::string_view csv;              // downloads them as CSV
  std::string_view csvDecimalComma;  // as CSV with ";" and a decimal comma
  std::string_view notation;         // a hint that the input list reads the modeller's notation
  std::string_view notInCodePage;    // a line a Windows-1250 text file cannot hold; "%1" is its number
  std::string_view scaleQuestions;   // the heading of the scale questions
  std::string_view rescale;          // the rescale question's title
  std::string_view rescaleHint;      // what it answers
  std::string_view rescaleFrom;      // the label of the scale a plan is drawn in
  std::string_view rescaleTo;        // the label of the scale wanted
  std::string_view rescalePercent;   // the answer's label: the copier's percentage
  std::string_view scaleHint;        // how to write a scale
  // The decimal sign the page writes a scale's ratio with ("1:76,2"): the
  // one of the language's number locale, which the window takes from Qt.
  std::string_view decimalSign;
};

}  // namespace tarvenix
