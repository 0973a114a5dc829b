// SPDX-License-Identifier: GPL-3.0-or-later
// What keeps the main window sound under whatever the user does: pastes with
// nothing to paste or with a line too long, menus opened from the keyboard,
// long runs and pastes.

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <initializer_list>
#include <memory>

#include "lang/current_language.h"
#include "lang/long_line_texts.h"
#include "ui/input_guards/click_focus_refusal.h"
#include "ui/input_guards/control_focus.h"
#include "ui/input_guards/input_list.h"
#include "ui/input_guards/paste_guard.h"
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
  new ClickFocusRefusal(*scaleGroup_);
  // The focus rules see the focus move between the window's controls only:
  // the menu bar taking it for a keyboard menu is no move.
  auto focus = std::make_shared<ControlFocus>(*this);
  connect(qApp, &QApplication::focusChanged, this, [this, focus](QWidget*, QWidget* now) {
    if (const std::optional<FocusMove> move = focus->follow(now)) focusChanged(move->from, move->to);
  });
}

}  // namespace tarvenix
