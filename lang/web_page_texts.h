// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts only the web page shows (web/): its choices beyond the window's
// menus, its further commands and its rescale question. Everything else on the page comes from the
// window's own texts. The page's own questions: rescale, areas, volumes and
// weights at scale, and the scale rule.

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
  // Areas, volumes and weights at scale.
  std::string_view measureTitle;  // the question's title
  std::string_view measureAbout;  // what it answers
  std::string_view measureKind;   // the label of the measure's list
  std::string_view area;          // the measures, as the list names them
  std::string_view volume;
  std::string_view weight;
  std::string_view measureValue;      // the label of the value with its unit
  std::string_view measureHint;       // how to write it
  std::string_view measureOutput;     // the label of the unit to answer in
  std::string_view measureAsGiven;    // its first entry: the value's own unit
  std::string_view measureToModel;    // full size to the model
  std::string_view measureToFull;     // the model to full size
  std::string_view measureDirection;  // the name of that choice
  std::string_view measureAnswer;     // the answer's label
  // The scale rule.
  std::string_view ruleTitle;       // the section's title
  std::string_view ruleAbout;       // what it draws
  std::string_view ruleScale;       // the label of its scale
  std::string_view ruleMarks;       // the label of the mark unit's list
  std::string_view ruleLength;      // the label of the length on paper
  std::string_view ruleLengthHint;  // how to write it, and the rows
  std::string_view ruleTooFine;     // marks too close to draw at this scale
  std::string_view ruleDraw;        // draws it
  std::string_view rulePrint;       // prints it alone
  std::string_view ruleDownload;    // downloads its SVG file
  std::string_view ruleActualSize;  // print at actual size, not fit to page
  std::string_view ruleImage;       // the drawing's accessible name; "%1" is the rule's title
};

}  // namespace tarvenix
