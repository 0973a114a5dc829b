// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/main_window.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>
#include <utility>

#include "banners/banner_slots.h"
#include "banners/show_banner.h"
#include "core/calculation_run.h"
#include "core/key_filters.h"
#include "lang/current_language.h"
#include "lang/printer_texts.h"
#include "lang/status_texts.h"
#include "ui/access/accessible_interfaces.h"
#include "ui/access/readable_colours.h"
#include "ui/input_guards/typed_key_filter.h"
#include "ui/long_jobs/append_lines.h"
#include "ui/long_jobs/stepped_calculation.h"
#include "ui/output/print_results.h"
#include "ui/output/save_results.h"
#include "ui/window/about_box.h"
#include "ui/window/command_shortcuts.h"
#include "ui/window/copy_results.h"
#include "ui/window/error_guard.h"
#include "ui/window/hint_tracker.h"
#include "ui/window/program_icon.h"
#include "widgets/caption_panel.h"
#include "widgets/centre_on_screen.h"
#include "widgets/component_names.h"
#include "widgets/window_fonts.h"

namespace tarvenix {

namespace {

constexpr QSize kOuterSize(756, 567);

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), languages_(*this) {
  setObjectName(QLatin1String(component_name::kMainWindow));
  UseAccessibleInterfaces();
  UseProgramIcon();
  setFont(ClassicSansFont(kWindowFontPixels));
  buildLayout();
  buildMenu();
  buildNonVisualComponents();
  orderTabs();
  bindCommands();
  bindGuards();
  bindFieldEvents();
  bindNotation();
  InstallCommandShortcuts(*this);
  KeepMainWindowReadable(*this);
  startUp();
  resize(kOuterSize);
  inputList_->setFocus();
}

MainWindow::~MainWindow() {
  // Widgets that go away below must not reach the handlers any more.
  disconnect(qApp, nullptr, this, nullptr);
  delete hintTracker_;
  hintTracker_ = nullptr;
}

void MainWindow::startUp() {
  languages_.initLanguage({inputUnitList_, outputUnitList_, helpPanel_, imperialNote_, languageItems_});
  bannerSlot_ = 0;
  bannerTimer_->start();
  hintTracker_ = new HintTracker(this);
  hintTracker_->trackMenus(*menuBar_);
  connect(hintTracker_, &HintTracker::hintChanged, this, &MainWindow::displayHint);
}

void MainWindow::newValues() { inputList_->clear(); }

// A long run goes on after the command returns (SteppedCalculation).
void MainWindow::calculate() { calculateInNotation(); }

void MainWindow::copyResults() { CopyResults(*resultsList_, *statusBar_, CurrentLanguage); }

void MainWindow::closeWindow() { close(); }

// A paused queue holds the job without an error, and a job that went to
// the default printer because the one printed on before is gone is worth a
// word too; the status bar says so until the next print or the next hint.
void MainWindow::print() {
  const PrintedJob job = PrintResults(*resultsList_);
  QStringList notes;
  if (!job.replacedPrinter.isEmpty()) {
    notes << PrinterReplacedText(CurrentLanguage, job.replacedPrinter, job.printerName);
  }
  if (job.queuePaused) notes << PausedQueueText(CurrentLanguage, job.printerName);
  displayHint(notes.isEmpty() ? hintTracker_->hint() : notes.join(u' '));
}

void MainWindow::save() { SaveResults(*resultsList_, runs_, *saveDialog_, CurrentLanguage); }

void MainWindow::clearAll() {
  inputList_->clear();
  resultsList_->clear();
  runs_.clear();
}

// Every language switch ends with the current banner slot in the new language.
void MainWindow::selectLanguage(LanguageIndex language) {
  languages_.selectLanguage(language);
  // A note in the language left would outlive its moment.
  statusBar_->clearMessage();
  showCurrentBanner();
}

void MainWindow::showAbout() {
  if (aboutBox_ != nullptr) aboutBox_->exec();
}

void MainWindow::scaleFieldLeft(QLineEdit& field) {
  field.setText(QString::fromStdString(ScaleFieldExit(field.text().toStdString())));
}

// Re-centres the banner whenever the panel's width changes (its height is
// fixed); the first resize, when the window first shows, brings up slot 0.
void MainWindow::bannerPanelResized() { showCurrentBanner(); }

void MainWindow::nextBanner() {
  bannerSlot_ = NextBannerSlot(bannerSlot_);
  showCurrentBanner();
}

// The browser's answer is not awaited and a failure is not reported.
void MainWindow::openBannerLink() { QDesktopServices::openUrl(QUrl(BannerLink(CurrentLanguage, bannerSlot_))); }

// Centred on the window's outer width, frame included, as the panel spans the
// client width only. Where the window system reports no frame (no window
// manager, offscreen) both widths are the same; an X11 window manager adds
// its frame only after the window first shows, so the first banner is
// centred on the client width and the next tick takes the frame into account.
void MainWindow::showCurrentBanner() {
  if (bannerStore_ == nullptr) return;
  ShowBanner(*bannerStore_, CurrentLanguage, bannerSlot_, frameGeometry().width(), *bannerPicture_,
             BannerLink(CurrentLanguage, bannerSlot_), bannerPanel_->height());
}

void MainWindow::displayHint(const QString& hint) { statusBar_->showMessage(hint); }

void MainWindow::bindFieldEvents() {
  inputKeyFilter_ = new InputListKeyFilter(this);
  inputKeyFilter_->watch(*inputList_);
  auto* scaleFilter = new ScaleFieldKeyFilter(this);
  scaleFilter->watch(*numeratorField_);
  scaleFilter->watch(*denominatorField_);
  bannerPanel_->installEventFilter(this);
  bannerPicture_->installEventFilter(this);
}

// Focus moves between controls of this window: the scale field left behind
// gets its exit rule, the read-only field entered passes the focus on.
void MainWindow::focusChanged(QWidget* previous, QWidget* current) {
  if (current == nullptr || current->window() != this) return;
  for (QLineEdit* field : {numeratorField_, denominatorField_}) {
    if (previous == field) RunGuarded([&] { scaleFieldLeft(*field); });
  }
  // The read-only fields and where each hands the focus.
  const std::pair<QWidget*, QWidget*> enterRules[] = {
      {resultsList_, inputList_},
      {imperialNote_, inputList_},
      {helpPanel_, scaleGroup_},
  };
  for (const auto& [field, next] : enterRules) {
    if (current == field) RunGuarded([next = next] { next->setFocus(); });
  }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == bannerPanel_ && event->type() == QEvent::Resize) {
    RunGuarded([this] { bannerPanelResized(); });
  } else if (watched == bannerPicture_ && bannerClick_.isClick(*bannerPicture_, *event)) {
    RunGuarded([this] { openBannerLink(); });
  }
  return QMainWindow::eventFilter(watched, event);
}

// The status bar shows the application's hint only (displayHint), not the
// status tips Qt sends on its own.
bool MainWindow::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip) return true;
  return QMainWindow::event(event);
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Centred on the screen when first shown.
  if (!placed_) {
    placed_ = true;
    CentreOnScreen(*this);
  }
}

}  // namespace tarvenix
