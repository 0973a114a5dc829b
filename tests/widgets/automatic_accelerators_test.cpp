// SPDX-License-Identifier: GPL-3.0-or-later
// The free letter each menu caption gets, and how the caption shows it.

#include "widgets/automatic_accelerators.h"

#include <gtest/gtest.h>

namespace tarvenix {
namespace {

struct AcceleratorCase {
  QStringList captions;
  QList<qsizetype> positions;  // of the letter each caption gets, -1 for none
};

const AcceleratorCase kAcceleratorCases[] = {
    {{"New values", "Calculate", "Print", "Save to file", "Clear"}, {0, 0, 0, 0, 1}},
    {{"Nowe wartości", "Przelicz", "Drukuj", "Zapisz do pliku", "Wyczyść"}, {0, 0, 0, 0, 0}},
    {{"&Options", "Open", "Other"}, {-1, 1, 1}},  // a letter given with "&" is taken
    {{"1. Über", "..."}, {0, -1}},                // digits count, punctuation does not
    {{"ab", "ab", "ab"}, {0, 1, -1}},             // no free letter left
    {{"Über &Modell-Tarvenix", "Rücksetzen", "ürig"}, {-1, 0, 0}},
    {{"über", "Übel"}, {0, 1}},  // letters compare without case
};

TEST(AutomaticAcceleratorsTest, EachCaptionGetsTheFirstLetterNoSiblingHasTaken) {
  for (const AcceleratorCase& c : kAcceleratorCases) {
    EXPECT_EQ(AutomaticAccelerators(c.captions), c.positions) << c.captions.join(u'|').toStdString();
  }
}

TEST(AutomaticAcceleratorsTest, TheCaptionShownMarksTheLetter) {
  EXPECT_EQ(ShownWithAccelerator("Clear", 1), "C&lear");
  EXPECT_EQ(ShownWithAccelerator("Print", 0), "&Print");
  EXPECT_EQ(ShownWithAccelerator("&About", -1), "&About");
  EXPECT_EQ(ShownWithAccelerator("A & B", 0), "&A && B");
}

}  // namespace
}  // namespace tarvenix
