// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The about box: program name, version, a one-sentence description in the
// language in effect, and a link to the maker's web site. Shown modally;
// Enter, OK or the title bar's close button close it, Esc does not.

#include <QDialog>

#include "ui/input_guards/click_release.h"

class QFrame;
class QLabel;
class QPushButton;

namespace tarvenix {

// The maker's web site, as a bare host name.
inline constexpr char kMakerHost[] = "tarvenix.example.org";

class AboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit AboutBox(QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void buildPanel();
  void buildLink();
  // Before every showing: the description for CurrentLanguage.
  void showDescription();
  // The link was clicked: open the maker's site in the browser.
  void openMakerSite();

  // The components, under the object names Panel1, ProgramIcon, ProductName,
  // Version, Copyright, Comments and OKButton.
  QFrame* panel_ = nullptr;
  QLabel* programIcon_ = nullptr;
  QLabel* productName_ = nullptr;
  QLabel* version_ = nullptr;
  QLabel* link_ = nullptr;
  ClickRelease linkClick_;
  QLabel* description_ = nullptr;
  QPushButton* okButton_ = nullptr;

  bool placed_ = false;
};

}  // namespace tarvenix
