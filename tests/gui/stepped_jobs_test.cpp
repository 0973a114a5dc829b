// SPDX-License-Identifier: GPL-3.0-or-later
// Long runs and pastes go on between the window's events: meanwhile the
// commands are unavailable and a second run cannot start, and the lists end
// up exactly as after one uninterrupted run or paste.

#include <QApplication>
#include <QClipboard>
#include <QProgressBar>
#include <QTest>

#include "core/calculation_run.h"
#include "core/units.h"
#include "failing_allocation.h"
#include "field_typing.h"
#include "main_window_fixture.h"
#include "ui/input_guards/paste_guard.h"
#include "ui/long_jobs/stepped_calculation.h"

namespace tarvenix::testing {
namespace {

constexpr int kLines = 60000;

// Numbers, with a blank line and a line that is no number now and then.
QString ManyLines(int faultyLine = -1) {
  QStringList lines;
  for (int i = 0; i < kLines; ++i) {
    if (i == faultyLine) {
      lines << QStringLiteral("1e5000");
    } else if (i % 997 == 0) {
      lines << QString();
    } else if (i % 1009 == 0) {
      lines << QStringLiteral("1.2.3");
    } else {
      lines << QString::number(i * 0.37, 'f', 2);
    }
  }
  return lines.join(u'\n');
}

// What one uninterrupted run appends, from the core alone.
QString UninterruptedRun(const QString& input, const char* denominator, std::optional<std::string>* error = nullptr) {
  const RunOutcome outcome =
      Calculate(SplitInputLines(input.toStdString()), UnitOf("mm"), UnitOf("m"), "1", denominator);
  if (error != nullptr) *error = outcome.error;
  QStringList lines;
  for (const std::string& line : outcome.lines) lines << QString::fromStdString(line);
  return lines.join(u'\n');
}

class SteppedJobsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // Every step as short as can be, so that each job goes on from the
    // event loop whatever the machine's speed.
    run = form->findChild<SteppedCalculation*>();
    ASSERT_NE(run, nullptr);
    run->setStepTimes(0, 0);
    auto* guard = form->findChild<PasteGuard*>();
    ASSERT_NE(guard, nullptr);
    guard->paster().setStepTimes(0, 0);
  }

  bool CommandsAvailable() const {
    for (QAction* command : {Named<QAction>("ToolButton1"), Named<QAction>("Przelicz1"), Named<QAction>("ToolButton3"),
                             Named<QAction>("Wyczy1"), Named<QAction>("ToolButton4"), Named<QAction>("Zapiszdopliku1"),
                             Named<QAction>("ToolButton2"), Named<QAction>("Drukuj1"), Named<QAction>("ToolButton5"),
                             Named<QAction>("Nowewartoci1")}) {
      if (!command->isEnabled()) return false;
    }
    return true;
  }

  SteppedCalculation* run = nullptr;
};

TEST_F(SteppedJobsTest, ALongRunEndsWithTheLinesOfAnUninterruptedRun) {
  const QString input = ManyLines();
  Named<QPlainTextEdit>("Memo1")->setPlainText(input);
  Named<QComboBox>("ComboBox2")->setCurrentIndex(UnitOf("m"));
  Named<QLineEdit>("Edit2")->setText("50");
  ClickToolButton(Named<QAction>("ToolButton1"));
  ASSERT_TRUE(run->running());
  EXPECT_FALSE(CommandsAvailable());
  // Copy results waits too: it would copy a half-filled list.
  EXPECT_FALSE(Named<QAction>("CopyResults")->isEnabled());
  EXPECT_TRUE(Named<QStatusBar>("StatusBar1")->findChild<QProgressBar*>()->isVisible());
  // No second run inside the first, from the toolbar, the menu or the handler.
  ClickToolButton(Named<QAction>("ToolButton1"));
  Named<QAction>("Przelicz1")->trigger();
  form->calculate();
  Named<QPlainTextEdit>("Memo1")->setPlainText("1");  // the run works on the lines it started with
  ASSERT_TRUE(QTest::qWaitFor([this] { return !run->running(); }, 60000));
  EXPECT_TRUE(CommandsAvailable());
  EXPECT_TRUE(Named<QAction>("CopyResults")->isEnabled());
  EXPECT_FALSE(Named<QStatusBar>("StatusBar1")->findChild<QProgressBar*>()->isVisible());
  EXPECT_EQ(Named<QPlainTextEdit>("Memo2")->toPlainText(), UninterruptedRun(input, "50"));
}

TEST_F(SteppedJobsTest, AFaultLateInALongRunKeepsTheLinesBeforeItAndShowsTheError) {
  const QString input = ManyLines(kLines - 100);
  Named<QPlainTextEdit>("Memo1")->setPlainText(input);
  Named<QComboBox>("ComboBox2")->setCurrentIndex(UnitOf("m"));
  const ErrorBoxCloser closer;
  ClickToolButton(Named<QAction>("ToolButton1"));
  ASSERT_TRUE(run->running());
  ASSERT_TRUE(QTest::qWaitFor([&] { return closer.Seen().shown; }, 60000));
  EXPECT_FALSE(run->running());
  std::optional<std::string> error;
  EXPECT_EQ(Named<QPlainTextEdit>("Memo2")->toPlainText(), UninterruptedRun(input, "1", &error));
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(closer.Seen().text, QString::fromStdString(*error) + ".");
  EXPECT_TRUE(CommandsAvailable());
}

TEST_F(SteppedJobsTest, RunningOutOfMemoryInALongRunEndsItAndShowsTheError) {
  // Short lines first, then long ones: the run's output needs more memory
  // when it reaches them.
  const QString input = ManyLines() + u'\n' + QStringList(kLines, QString(200, u'0') + "1.5").join(u'\n');
  Named<QPlainTextEdit>("Memo1")->setPlainText(input);
  Named<QComboBox>("ComboBox2")->setCurrentIndex(UnitOf("m"));
  const ErrorBoxCloser closer;
  ClickToolButton(Named<QAction>("ToolButton1"));
  ASSERT_TRUE(run->running());
  FailNextAllocationOfAtLeast(512 * 1024);
  ASSERT_TRUE(QTest::qWaitFor([&] { return closer.Seen().shown; }, 60000));
  EXPECT_TRUE(AllocationFailed());
  EXPECT_FALSE(run->running());
  EXPECT_TRUE(CommandsAvailable());
  // The lines before the failing group stay.
  EXPECT_TRUE(UninterruptedRun(input, "1").startsWith(Named<QPlainTextEdit>("Memo2")->toPlainText()));
  // The next run starts and ends as usual.
  Named<QPlainTextEdit>("Memo2")->clear();
  Named<QPlainTextEdit>("Memo1")->setPlainText("5");
  ClickToolButton(Named<QAction>("ToolButton1"));
  ASSERT_TRUE(QTest::qWaitFor([this] { return !run->running(); }, 60000));
  EXPECT_EQ(Named<QPlainTextEdit>("Memo2")->toPlainText(), UninterruptedRun("5", "1"));
}

TEST_F(SteppedJobsTest, ALongPasteEndsAsOnePlainPaste) {
  const QString text = ManyLines() + "\r\n5\r\n";
  QApplication::clipboard()->setText(text);
  Retype(Named<QPlainTextEdit>("Memo1"), "12");
  QTest::keyClick(Named<QPlainTextEdit>("Memo1"), Qt::Key_Left);
  QTest::keyClick(Named<QPlainTextEdit>("Memo1"), Qt::Key_Insert, Qt::ShiftModifier);
  ASSERT_TRUE(Named<QPlainTextEdit>("Memo1")->isReadOnly());
  EXPECT_FALSE(CommandsAvailable());
  ASSERT_TRUE(QTest::qWaitFor([this] { return !Named<QPlainTextEdit>("Memo1")->isReadOnly(); }, 60000));
  EXPECT_TRUE(CommandsAvailable());
  QString expected = "1" + text + "2";
  expected.replace("\r\n", "\n");
  EXPECT_EQ(Named<QPlainTextEdit>("Memo1")->toPlainText(), expected);
  // The caret follows the pasted text, and typing goes on there.
  QTest::keyClicks(Named<QPlainTextEdit>("Memo1"), "7");
  EXPECT_TRUE(Named<QPlainTextEdit>("Memo1")->toPlainText().endsWith("5\n72"));
}

}  // namespace
}  // namespace tarvenix::testing
