// What keeps the main window sound under whatever the user does: pastes with
// nothing to paste, menus opened from the keyboard, long runs and pastes.

#include <QApplication>
#include <memory>

#include "ui/busy_indicator.h"
#include "ui/click_focus_refusal.h"
#include "ui/control_focus.h"
#include "ui/main_window.h"
#include "ui/paste_guard.h"
#include "ui/stepped_calculation.h"

namespace tarvenix {

void TForm1::BindGuards() {
  // Installed before the key filters, which see each key first: they discard
  // Ctrl+V as a typed character and leave Shift+Insert to this guard.
  auto* pasteGuard = new PasteGuard(this);
  for (QWidget* field : {static_cast<QWidget*>(Memo1), static_cast<QWidget*>(Memo2), static_cast<QWidget*>(Memo3),
                         static_cast<QWidget*>(Memo4), static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Edit2)}) {
    pasteGuard->Watch(*field);
  }
  calculation_ = new SteppedCalculation(*Memo2, this);
  auto* busy = new BusyIndicator(*StatusBar1,
                                 {ToolButton5, ToolButton1, ToolButton2, ToolButton4, ToolButton3, Nowewartoci1,
                                  Przelicz1, Drukuj1, Zapiszdopliku1, Wyczy1},
                                 this);
  busy->Follow(*calculation_);
  busy->Follow(pasteGuard->Paster());
  new ClickFocusRefusal(*GroupBox4);
  // The focus rules see the focus move between the window's controls only:
  // the menu bar taking it for a keyboard menu is no move.
  auto focus = std::make_shared<ControlFocus>(*this);
  connect(qApp, &QApplication::focusChanged, this, [this, focus](QWidget*, QWidget* now) {
    if (const std::optional<FocusMove> move = focus->Follow(now)) OnFocusChanged(move->from, move->to);
  });
}

}  // namespace tarvenix
