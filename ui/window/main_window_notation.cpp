// SPDX-License-Identifier: GPL-3.0-or-later
// The Notation menu's part in the window: Modeller notation switches what
// the input list takes and how Calculate reads the lines; inch fractions
// change how results are written; each run is kept for saving as CSV; and
// the status bar tells of lines a run skipped.

#include <QComboBox>
#include <QLineEdit>
#include <QStatusBar>
#include <memory>

#include "core/calculation_run.h"
#include "lang/current_language.h"
#include "lang/notation_texts.h"
#include "ui/input_guards/typed_key_filter.h"
#include "ui/long_jobs/stepped_calculation.h"
#include "ui/window/error_guard.h"
#include "ui/window/main_window.h"
#include "ui/window/notation_menu.h"

namespace tarvenix {

void MainWindow::bindNotation() {
  connect(notationMenu_, &NotationMenu::modellerNotationChanged, this,
          [this](bool on) { inputKeyFilter_->setTakesEveryPrintable(on); });
  connect(calculation_, &SteppedCalculation::linesSkipped, this, &MainWindow::linesSkipped);
}

// With both settings off the run is the plain one; otherwise each line goes
// through the modeller's notation, read with the input unit as its default
// unit. The header is the same either way.
void MainWindow::calculateInNotation() {
  if (calculation_->running()) return;
  const std::string numerator = numeratorField_->text().toStdString();
  const std::string denominator = denominatorField_->text().toStdString();
  const CalculationRun run(inputUnitList_->currentIndex(), outputUnitList_->currentIndex(), numerator, denominator);
  RecordedRun record;
  record.reading = {static_cast<UnitIndex>(inputUnitList_->currentIndex()), notationMenu_->modellerNotation(), false};
  record.to = static_cast<UnitIndex>(outputUnitList_->currentIndex());
  record.fraction = notationMenu_->inchFraction();
  record.numerator = run.Numerator();
  record.denominator = run.Denominator();
  record.ratioText = numerator + " / " + denominator;
  record.header = run.Header();
  record.input = std::make_shared<const std::string>(inputList_->toPlainText().toStdString());
  runs_.push_back(record);
  if (!record.reading.units && record.fraction == 0) {
    calculation_->start(run, *record.input);
    return;
  }
  calculation_->start(run, *record.input, record.Conversion(notation::OutputFormat::kText), record.reading.units);
}

void MainWindow::linesSkipped(qsizetype count, bool modellerWouldRead) {
  statusBar_->showMessage(SkippedLinesText(CurrentLanguage, count, modellerWouldRead));
}

}  // namespace tarvenix
