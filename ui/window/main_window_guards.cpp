// SPDX-License-Identifier: GPL-3.0-or-later
// What keeps the main window sound under whatever the user does: pastes with
// nothing to paste or with a line too long, menus opened from the keyboard,
// long runs and pastes.

#include <QAbstractSlider>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>
#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <memory>

#include "lang/current_language.h"
#include "lang/long_line_texts.h"
#include "ui/input_guards/click_focus_refusal.h"
#include "ui/input_guards/control_focus.h"
#include "ui/input_guards/input_list.h"
#include "ui/input_guards/paste_guard.h"
#include "ui/input_guards/system_key_guard.h"
#include "ui/long_jobs/busy_indicator.h"
#include "ui/long_jobs/stepped_calculation.h"
#include "ui/window/main_window.h"

namespace tarvenix {

void MainWindow::bindGuards() {
  // Installed before the key filters, which see each key first: they discard
  // Ctrl+V as a typed character and leave Shift+Insert to this guard.
  auto* pasteGuard = new PasteGuard(this);
  for (QWidget* field : std::initializer_list<QWidget*>{inputList_, resultsList_, imperialNote_, helpPanel_,
                                                        numeratorField_, denominatorField_}) {
    pasteGuard->watch(*field);
  }
  calculation_ = new SteppedCalculation(*resultsList_, this);
  auto* busy =
      new BusyIndicator(*statusBar_,
                        {newValuesButton_, calculateButton_, printButton_, saveButton_, clearButton_, newValuesItem_,
                         calculateItem_, printItem_, saveItem_, clearItem_, copyResultsCommand_},
                        this);
  busy->follow(*calculation_);
  busy->follow(pasteGuard->paster());
  connect(inputList_, &InputList::pasteRefused, this,
          [this] { statusBar_->showMessage(LongLineRefusedText(CurrentLanguage, kLongestInputLine)); });
  connect(inputList_, &InputList::leaveRequested, this, [this](bool forward) { leaveInputList(forward); });
  // Ctrl+PageUp and Ctrl+PageDown scroll the results list from any field; the
  // focus and the caret stay where they are.
  const std::pair<QKeySequence, QAbstractSlider::SliderAction> scrollKeys[] = {
      {QKeySequence(Qt::CTRL | Qt::Key_PageUp), QAbstractSlider::SliderPageStepSub},
      {QKeySequence(Qt::CTRL | Qt::Key_PageDown), QAbstractSlider::SliderPageStepAdd},
  };
  for (const auto& [keys, action] : scrollKeys) {
    auto* shortcut = new QShortcut(keys, this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this,
            [this, action = action] { resultsList_->verticalScrollBar()->triggerAction(action); });
  }
  new ClickFocusRefusal(*scaleGroup_);
  // Alt or Super with a key types nothing in the dialogs' fields either.
  new SystemKeyGuard(this);
  // The focus rules see the focus move between the window's controls only:
  // the menu bar taking it for a keyboard menu is no move.
  auto focus = std::make_shared<ControlFocus>(*this);
  connect(qApp, &QApplication::focusChanged, this, [this, focus](QWidget*, QWidget* now) {
    if (const std::optional<FocusMove> move = focus->follow(now)) focusChanged(move->from, move->to);
  });
}

void MainWindow::leaveInputList(bool forward) {
  const QWidget* const handsBack[] = {resultsList_, imperialNote_, helpPanel_};
  QWidget* next = inputList_;
  do {
    next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
    const bool keeps = (next->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && next->isEnabled() &&
                       next->isVisibleTo(this) && next->window() == this &&
                       std::find(std::begin(handsBack), std::end(handsBack), next) == std::end(handsBack);
    if (keeps) {
      next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return;
    }
  } while (next != inputList_);
}

}  // namespace tarvenix
