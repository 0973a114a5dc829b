#pragma once
// The main window Form1: the input list, the results list, the unit lists,
// the scale fields, the toolbar and menu with their commands, the help panels,
// the banner panel and the status bar.

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <cstdint>

#include "lang/language_selection.h"
#include "ui/caption_panel.h"
#include "ui/hint_tracker.h"
#include "ui/save_dialog.h"

namespace tarvenix {

class SteppedCalculation;
class TAboutBox;
class TForm2;

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // Components, named as their object names.
  CaptionPanel* Panel1 = nullptr;  // banner panel
  QLabel* Image1 = nullptr;        // banner picture
  CaptionPanel* Panel3 = nullptr;
  QGroupBox* GroupBox1 = nullptr;  // input unit
  QLabel* Label1 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QGroupBox* GroupBox3 = nullptr;  // output unit
  QLabel* Label2 = nullptr;
  QComboBox* ComboBox2 = nullptr;
  QGroupBox* GroupBox4 = nullptr;  // scale
  QLabel* Label3 = nullptr;
  QLineEdit* Edit1 = nullptr;  // numerator
  QLabel* Label4 = nullptr;
  QLineEdit* Edit2 = nullptr;  // denominator
  QFrame* CoolBar1 = nullptr;
  QToolBar* ToolBar1 = nullptr;
  QAction* ToolButton5 = nullptr;  // New values
  QAction* ToolButton8 = nullptr;  // separator
  QAction* ToolButton1 = nullptr;  // Calculate
  QAction* ToolButton7 = nullptr;  // separator
  QAction* ToolButton2 = nullptr;  // Print
  QAction* ToolButton4 = nullptr;  // Save to file
  QAction* ToolButton6 = nullptr;  // separator
  QAction* ToolButton3 = nullptr;  // Clear
  QGroupBox* GroupBox2 = nullptr;  // values
  QPlainTextEdit* Memo1 = nullptr;  // input list
  QPlainTextEdit* Memo2 = nullptr;  // results list
  QGroupBox* GroupBox5 = nullptr;
  QPlainTextEdit* Memo3 = nullptr;  // note on imperial units
  QPlainTextEdit* Memo4 = nullptr;  // help panel
  QStatusBar* StatusBar1 = nullptr;
  QMenuBar* MainMenu1 = nullptr;
  QMenu* Opcje1 = nullptr;
  QAction* Nowewartoci1 = nullptr;
  QAction* Przelicz1 = nullptr;
  QAction* Drukuj1 = nullptr;
  QAction* Zapiszdopliku1 = nullptr;
  QAction* Wyczy1 = nullptr;
  QMenu* Jzyk1 = nullptr;
  QAction* Deutsch1 = nullptr;
  QAction* English1 = nullptr;
  QAction* Polski1 = nullptr;
  QAction* Oprogramie1 = nullptr;
  QTimer* Timer1 = nullptr;
  TSaveDialog* SaveDialog1 = nullptr;

  // The slot of the banner on show.
  std::int32_t BannerIndex = 0;

  LanguageSelection& Languages() { return languages_; }
  HintTracker& Hints() { return *hintTracker_; }

  // The banner store and the about box, created after this window. Until the
  // store is set the banner panel stays empty.
  void SetBannerStore(TForm2* store) { bannerStore_ = store; }
  void SetAboutBox(TAboutBox* box) { aboutBox_ = box; }

  // Start-up sequence, run once after the components are built.
  void FormCreate();

  // Commands of the toolbar and the Options menu.
  void ToolButton5Click();  // New values
  void ToolButton1Click();  // Calculate
  void ToolButton2Click();  // Print
  void ToolButton4Click();  // Save to file
  void ToolButton3Click();  // Clear

  // Language menu and the about entry.
  void Deutsch1Click();
  void English1Click();
  void Polski1Click();
  void Oprogramie1Click();

  // The user picked a unit.
  void ComboBox1Change();
  void ComboBox2Change();

  // Focus rules: the read-only fields pass the focus on.
  void Memo2Enter();
  void Memo3Enter();
  void Memo4Enter();
  // A scale field lost the focus.
  void Edit1Exit(QLineEdit& field);

  // Banner panel.
  void Panel1Resize();
  void Timer1Timer();
  void Image1Click();

  // The application's hint changed: show it in the status bar.
  void DisplayHint(const QString& hint);

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // Building the components (main_window_layout.cpp, main_window_commands.cpp).
  void BuildLayout();
  QWidget* BuildBannerPanel();
  QWidget* BuildUnitAndScalePanel();
  QGroupBox* BuildUnitGroup(const char* groupName, int width, QLabel*& label, const char* labelName,
                            QComboBox*& list, const char* listName, int listWidth);
  QGroupBox* BuildScaleGroup();
  QWidget* BuildToolBar();
  QWidget* BuildValuesGroup();
  QGroupBox* BuildNotesGroup();
  void BuildStatusBar();
  void BuildMenu();
  void BuildNonVisualComponents();
  void SetTabOrder();

  // Binding events to handlers.
  void BindCommands();
  void BindFieldEvents();
  // Paste, focus and long-run guards (main_window_guards.cpp).
  void BindGuards();
  void OnFocusChanged(QWidget* previous, QWidget* current);
  // The banner of BannerIndex in CurrentLanguage, placed in Panel1.
  void ShowCurrentBanner();

  LanguageSelection languages_;
  HintTracker* hintTracker_ = nullptr;
  TForm2* bannerStore_ = nullptr;
  TAboutBox* aboutBox_ = nullptr;
  SteppedCalculation* calculation_ = nullptr;
  bool placed_ = false;
};

}  // namespace tarvenix
