// SPDX-License-Identifier: GPL-3.0-or-later
// Calculate, New values and Clear from the toolbar and the menu, and the
// error box of a run that ends in a floating-point fault.

#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "core/units.h"
#include "main_window_fixture.h"

namespace tarvenix::testing {
namespace {

using CalculateTest = MainWindowTest;

// The modeller's typical request: two values typed, scale 1 / 50.
void TypeTypicalRequest(QPlainTextEdit* inputList) {
  // The click gives the list the focus before any key is sent. Return splits the two values into
  // separate lines, and the comma typed below ends up as a point in the list, so the text reads
  // "5000\n12.5".
  QTest::mouseClick(inputList->viewport(), Qt::LeftButton);
  QTest::keyClicks(inputList, "5000");
  QTest::keyClick(inputList, Qt::Key_Return);
  QTest::keyClicks(inputList, "12,5");
}

// At 1 / 50 the results are 5000 / 50 = 100 and 12.5 / 50 = 0.25, both written with three
// decimals. The header line comes first, and no newline follows the last line.
const QString kTypicalResults = "***** Skala 1 / 50 *****\n5000 mm = 100.000 mm\n12.5 mm = 0.250 mm";

// Only the denominator is retyped; the numerator keeps its starting 1, which the header of
// kTypicalResults shows.
TEST_F(CalculateTest, ToolbarButtonAppendsHeaderAndResults) {
  RetypeField(Named<QLineEdit>("Edit2"), "50");
  TypeTypicalRequest(Named<QPlainTextEdit>("Memo1"));
  ClickToolButton(Named<QAction>("ToolButton1"));
  EXPECT_EQ(Named<QPlainTextEdit>("Memo2")->toPlainText(), kTypicalResults);
  EXPECT_EQ(Named<QPlainTextEdit>("Memo1")->toPlainText(), "5000\n12.5");
}

// A run appends to the results list instead of replacing it, so two runs on the same input give
// the whole block twice, each with its own header.
TEST_F(CalculateTest, MenuItemRunsTheSameCommandAndResultsAccumulate) {
  RetypeField(Named<QLineEdit>("Edit2"), "50");
  TypeTypicalRequest(Named<QPlainTextEdit>("Memo1"));
  ChooseMenuItem(Named<QMenu>("Opcje1"), Named<QAction>("Przelicz1"));
  ChooseMenuItem(Named<QMenu>("Opcje1"), Named<QAction>("Przelicz1"));
  EXPECT_EQ(Named<QPlainTextEdit>("Memo2")->toPlainText(), kTypicalResults + "\n" + kTypicalResults);
}

// One run from a cleared window: what goes into the fields and the exact results text expected.
// The header repeats numerator and denominator as they stand in the fields, even when one is
// empty.
struct RunCase {
  const char* input;      // the input list's text, as typed or pasted
  const char* inputUnit;  // abbreviations
  const char* outputUnit;
  const char* numerator;
  const char* denominator;
  const char* results;
};

// A row follows value * numerator / denominator after the unit conversion: 100 * 100 / 700 =
// 14.2857 is written 14.286, and 3 in is 3 * 25.4 = 76.200 mm. Lines that are no number ("1.2.3",
// "7 " with its space, "abc", an empty one) are skipped without a message, while "." and an empty
// numerator count as 0. An empty list still gives the header.
const RunCase kRuns[] = {
    {"250\n12.5", "mm", "cm", "1", "1", "***** Skala 1 / 1 *****\n250 mm = 25.000 cm\n12.5 mm = 1.250 cm"},
    {"100", "mm", "mm", "100", "700", "***** Skala 100 / 700 *****\n100 mm = 14.286 mm"},
    {"1\n3", "in", "mm", "1", "1", "***** Skala 1 / 1 *****\n1 in = 25.400 mm\n3 in = 76.200 mm"},
    {"", "mm", "mm", "1", "1", "***** Skala 1 / 1 *****"},
    {"5.\n.\n1.2.3\n7 \nabc\n-0", "mm", "mm", "1", "1",
     "***** Skala 1 / 1 *****\n5. mm = 5.000 mm\n. mm = 0.000 mm\n-0 mm = -0.000 mm"},
    {"5\n", "mm", "mm", "", "2", "***** Skala  / 2 *****\n5 mm = 0.000 mm"},
    {"1e6000", "m", "mm", "1", "1", "***** Skala 1 / 1 *****\n1e6000 m = +Inf mm"},
};

TEST_F(CalculateTest, RunsConvertEveryValidLineOfTheInputList) {
  for (const RunCase& run : kRuns) {
    // Results accumulate, so without this each case would also find the text of the cases before
    // it.
    form->clearAll();
    // Setting the text directly sends no key events, so a line such as "abc" gets into the list
    // for the run to judge.
    Named<QPlainTextEdit>("Memo1")->setPlainText(run.input);
    Named<QComboBox>("ComboBox1")->setCurrentIndex(UnitOf(run.inputUnit));
    Named<QComboBox>("ComboBox2")->setCurrentIndex(UnitOf(run.outputUnit));
    Named<QLineEdit>("Edit1")->setText(run.numerator);
    Named<QLineEdit>("Edit2")->setText(run.denominator);
    ClickToolButton(Named<QAction>("ToolButton1"));
    EXPECT_EQ(Named<QPlainTextEdit>("Memo2")->toPlainText(), run.results) << "input: " << run.input;
  }
}

// A value wider than the input list wraps on screen but stays one value.
TEST_F(CalculateTest, ReadsTheLinesAsTypedNotAsWrapped) {
  // Thirty digits without a space, so the list can only wrap inside the number.
  const QString wide = "123456789012345678901234567890";
  QTest::mouseClick(Named<QPlainTextEdit>("Memo1")->viewport(), Qt::LeftButton);
  QTest::keyClicks(Named<QPlainTextEdit>("Memo1"), wide);
  // A block is one line as typed; its layout counts the rows that line takes up on screen.
  const QTextBlock block = Named<QPlainTextEdit>("Memo1")->document()->firstBlock();
  // Without a wrap the rest of the test would prove nothing, so it stops here.
  ASSERT_GT(block.layout()->lineCount(), 1) << "the value should wrap in the list";
  ClickToolButton(Named<QAction>("ToolButton1"));
  const QStringList results = Lines(Named<QPlainTextEdit>("Memo2")->toPlainText());
  // One header and one result: reading the wrapped rows as separate values would give more lines.
  ASSERT_EQ(results.size(), 2);
  // Only the first 18 digits of the result are compared, because a floating-point number cannot
  // hold all thirty exactly. The input in front of the unit is repeated in full.
  EXPECT_TRUE(results[1].startsWith(wide + " mm = 123456789012345678")) << results[1].toStdString();
}

// Each command is tried from the toolbar and from the menu. The lists are filled again before each
// step, as the step before has emptied at least one of them.
TEST_F(CalculateTest, NewValuesEmptiesTheInputListAndClearEmptiesBoth) {
  TypeTypicalRequest(Named<QPlainTextEdit>("Memo1"));
  ClickToolButton(Named<QAction>("ToolButton1"));
  ClickToolButton(Named<QAction>("ToolButton5"));
  EXPECT_EQ(Named<QPlainTextEdit>("Memo1")->toPlainText(), "");
  EXPECT_EQ(Named<QPlainTextEdit>("Memo2")->toPlainText(),
            "***** Skala 1 / 1 *****\n5000 mm = 5000.000 mm\n12.5 mm = 12.500 mm");
  TypeTypicalRequest(Named<QPlainTextEdit>("Memo1"));
  ChooseMenuItem(Named<QMenu>("Opcje1"), Named<QAction>("Wyczy1"));
  EXPECT_EQ(Named<QPlainTextEdit>("Memo1")->toPlainText(), "");
  EXPECT_EQ(Named<QPlainTextEdit>("Memo2")->toPlainText(), "");
  TypeTypicalRequest(Named<QPlainTextEdit>("Memo1"));
  ChooseMenuItem(Named<QMenu>("Opcje1"), Named<QAction>("Nowewartoci1"));
  EXPECT_EQ(Named<QPlainTextEdit>("Memo1")->toPlainText(), "");
  // The input list is empty at this point, but a run still writes its header, so the next click
  // has something to clear.
  ClickToolButton(Named<QAction>("ToolButton1"));
  ClickToolButton(Named<QAction>("ToolButton3"));
  EXPECT_EQ(Named<QPlainTextEdit>("Memo2")->toPlainText(), "");
}

// A run that must stop with an error box, and the results written before it stopped.
struct FaultCase {
  const char* input;
  const char* numerator;
  const char* denominator;
  const char* keptResults;  // what stays in the results list
  const char* boxText;
};

// The kind of fault depends on the value as well as the scale: 5 * 1 / 0 is a division by zero,
// but 0 * 1 / 0 and 5 * 0 / 0 both come to 0 / 0, an invalid operation. The header is written
// before the first value, so it stays. In the last row 2 is already converted when 1e5000
// overflows, and 3 is not reached.
const FaultCase kFaults[] = {
    {"5\n6", "1", "0", "***** Skala 1 / 0 *****", "Floating point division by zero."},
    {"0\n6", "1", "0", "***** Skala 1 / 0 *****", "Invalid floating point operation."},
    {"5", "00", "0", "***** Skala 00 / 0 *****", "Invalid floating point operation."},
    {"2\n1e5000\n3", "1", "1", "***** Skala 1 / 1 *****\n2 mm = 2.000 mm", "Floating point overflow."},
};

TEST_F(CalculateTest, FaultShowsTheErrorBoxAndKeepsWhatWasAppended) {
  for (const FaultCase& fault : kFaults) {
    form->clearAll();
    Named<QPlainTextEdit>("Memo1")->setPlainText(fault.input);
    RetypeField(Named<QLineEdit>("Edit1"), fault.numerator);
    RetypeField(Named<QLineEdit>("Edit2"), fault.denominator);
    // Set up before the click, so that it is already waiting when the run brings up the box.
    ErrorBoxCloser closer;
    ClickToolButton(Named<QAction>("ToolButton1"));  // the toolbar takes no focus: the field keeps its text
    const ErrorBoxSeen& box = closer.Seen();
    ASSERT_TRUE(box.shown) << fault.input;
    EXPECT_EQ(box.title, "Tarvenix");
    EXPECT_EQ(box.text, fault.boxText);
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, QMessageBox::Ok);
    EXPECT_EQ(Named<QPlainTextEdit>("Memo2")->toPlainText(), fault.keptResults);
  }
  // The program goes on: the next run works.
  RetypeField(Named<QLineEdit>("Edit2"), "2");
  // The numerator is still the 1 of the last fault case, so 4 * 1 / 2 = 2. Earlier output is still
  // in the list, hence the look at the last line only.
  Named<QPlainTextEdit>("Memo1")->setPlainText("4");
  ClickToolButton(Named<QAction>("ToolButton1"));
  EXPECT_EQ(Lines(Named<QPlainTextEdit>("Memo2")->toPlainText()).last(), "4 mm = 2.000 mm");
}

}  // namespace
}  // namespace tarvenix::testing
