#include "ui/main_window.h"

#include <QApplication>
#include <QDesktopServices>
#include <QScreen>
#include <QShowEvent>
#include <QUrl>
#include <array>
#include <string>
#include <vector>

#include "banners/banner_slots.h"
#include "banners/show_banner.h"
#include "core/calculation_run.h"
#include "core/key_filters.h"
#include "ui/about_box.h"
#include "ui/centre_on_screen.h"
#include "ui/click_release.h"
#include "ui/error_guard.h"
#include "ui/print_results.h"
#include "ui/save_results.h"
#include "ui/stepped_calculation.h"
#include "ui/typed_key_filter.h"
#include "ui/window_fonts.h"

namespace tarvenix {

namespace {

constexpr QSize kOuterSize(756, 567);

struct EnterRule {
  QPlainTextEdit* TForm1::*list;
  void (TForm1::*handler)();
};

// The read-only fields hand the focus on as soon as they receive it.
constexpr std::array<EnterRule, 3> kEnterRules = {{
    {&TForm1::Memo2, &TForm1::Memo2Enter},
    {&TForm1::Memo3, &TForm1::Memo3Enter},
    {&TForm1::Memo4, &TForm1::Memo4Enter},
}};

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), languages_(*this) {
  setObjectName(QStringLiteral("Form1"));
  setFont(ClassicSansFont(kWindowFontPixels));
  BuildLayout();
  BuildMenu();
  BuildNonVisualComponents();
  SetTabOrder();
  BindCommands();
  BindGuards();
  BindFieldEvents();
  FormCreate();
  resize(kOuterSize);
  Memo1->setFocus();
}

TForm1::~TForm1() {
  // Widgets that go away below must not reach the handlers any more.
  disconnect(qApp, nullptr, this, nullptr);
  delete hintTracker_;
  hintTracker_ = nullptr;
}

void TForm1::FormCreate() {
  languages_.InitLanguage();
  BannerIndex = 0;
  Timer1->start();
  hintTracker_ = new HintTracker(this);
  hintTracker_->TrackMenus(*MainMenu1);
  connect(hintTracker_, &HintTracker::HintChanged, this, &TForm1::DisplayHint);
}

void TForm1::ToolButton5Click() { Memo1->clear(); }

// A long run goes on after the command returns (SteppedCalculation).
void TForm1::ToolButton1Click() {
  calculation_->Start(CalculationRun(ComboBox1->currentIndex(), ComboBox2->currentIndex(), Edit1->text().toStdString(),
                                     Edit2->text().toStdString(), CurrentLanguage),
                      Memo1->toPlainText().toStdString());
}

void TForm1::ToolButton2Click() { PrintResults(*Memo2); }

void TForm1::ToolButton4Click() { SaveResults(*Memo2, *SaveDialog1); }

void TForm1::ToolButton3Click() {
  Memo1->clear();
  Memo2->clear();
}

// Every language switch ends with the current banner slot in the new language.
void TForm1::Deutsch1Click() {
  languages_.SelectLanguage(kGerman, QStringLiteral("Deutsch"), *Deutsch1);
  ShowCurrentBanner();
}

void TForm1::English1Click() {
  languages_.SelectLanguage(kEnglish, QStringLiteral("English"), *English1);
  ShowCurrentBanner();
}

void TForm1::Polski1Click() {
  languages_.SelectLanguage(kPolish, QStringLiteral("Polski"), *Polski1);
  ShowCurrentBanner();
}

void TForm1::Oprogramie1Click() {
  if (aboutBox_ != nullptr) aboutBox_->exec();
}

void TForm1::ComboBox1Change() { languages_.UnitListChanged(*ComboBox1); }

void TForm1::ComboBox2Change() { languages_.UnitListChanged(*ComboBox2); }

void TForm1::Memo2Enter() { Memo1->setFocus(); }

void TForm1::Memo3Enter() { Memo1->setFocus(); }

void TForm1::Memo4Enter() { GroupBox4->setFocus(); }

void TForm1::Edit1Exit(QLineEdit& field) {
  field.setText(QString::fromStdString(ScaleFieldExit(field.text().toStdString())));
}

// Re-centres the banner whenever the panel's width changes (its height is
// fixed); the first resize, when the window first shows, brings up slot 0.
void TForm1::Panel1Resize() { ShowCurrentBanner(); }

void TForm1::Timer1Timer() {
  BannerIndex = NextBannerSlot(BannerIndex);
  ShowCurrentBanner();
}

// The browser's answer is not awaited and a failure is not reported.
void TForm1::Image1Click() { QDesktopServices::openUrl(QUrl(BannerLink(CurrentLanguage, BannerIndex))); }

// Centred on the window's outer width, frame included, as the panel spans the
// client width only. Where the window system reports no frame (no window
// manager, offscreen) both widths are the same; an X11 window manager adds
// its frame only after the window first shows, so the first banner is
// centred on the client width and the next tick takes the frame into account.
void TForm1::ShowCurrentBanner() {
  if (bannerStore_ == nullptr) return;
  ShowBanner(*bannerStore_, CurrentLanguage, BannerIndex, frameGeometry().width(), *Image1,
             BannerLink(CurrentLanguage, BannerIndex), Panel1->height());
}

void TForm1::DisplayHint(const QString& hint) { StatusBar1->showMessage(hint); }

void TForm1::BindFieldEvents() {
  (new InputListKeyFilter(this))->Watch(*Memo1);
  auto* scaleFilter = new ScaleFieldKeyFilter(this);
  scaleFilter->Watch(*Edit1);
  scaleFilter->Watch(*Edit2);
  Panel1->installEventFilter(this);
  Image1->installEventFilter(this);
}

// Focus moves between controls of this window: the scale field left behind
// gets its exit rule, the read-only field entered passes the focus on.
void TForm1::OnFocusChanged(QWidget* previous, QWidget* current) {
  if (current == nullptr || current->window() != this) return;
  for (QLineEdit* field : {Edit1, Edit2}) {
    if (previous == field) RunGuarded([&] { Edit1Exit(*field); });
  }
  for (const EnterRule& rule : kEnterRules) {
    if (current == this->*rule.list) RunGuarded([&] { (this->*rule.handler)(); });
  }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Panel1 && event->type() == QEvent::Resize) {
    RunGuarded([this] { Panel1Resize(); });
  } else if (watched == Image1 && IsClickRelease(*Image1, *event)) {
    RunGuarded([this] { Image1Click(); });
  }
  return QMainWindow::eventFilter(watched, event);
}

// The status bar shows the application's hint only (DisplayHint), not the
// status tips Qt sends on its own.
bool TForm1::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip) return true;
  return QMainWindow::event(event);
}

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Centred on the screen when first shown.
  if (!placed_) {
    placed_ = true;
    CentreOnScreen(*this);
  }
}

}  // namespace tarvenix
