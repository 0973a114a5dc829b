// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window Form1: the input list, the results list, the unit lists,
// the scale fields, the toolbar and menu with their commands, the help panels,
// the banner panel and the status bar. Its components carry the object names
// of widgets/component_names.h (the language items those of lang/languages.h), by
// which the translator and the tests find them.

#include <QMainWindow>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "lang/language_selection.h"
#include "lang/languages.h"
#include "ui/input_guards/click_release.h"
#include "ui/input_guards/input_list.h"
#include "ui/output/results_csv.h"

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QStatusBar;
class QTimer;
class QToolBar;

namespace tarvenix {

class AboutBox;
class BannerStore;
class CaptionPanel;
class HintTracker;
class InputListKeyFilter;
class NotationMenu;
class SteppedCalculation;
class TSaveDialog;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  // The banner store and the about box, created after this window. Until the
  // store is set the banner panel stays empty.
  void setBannerStore(BannerStore* store) { bannerStore_ = store; }
  void setAboutBox(AboutBox* box) { aboutBox_ = box; }

  // The commands of the toolbar and the Options menu.
  void newValues();
  void calculate();
  void print();
  void save();
  void clearAll();
  // Keys without a menu entry: Copy results (Ctrl+Shift+C) and Close (Ctrl+Q).
  void copyResults();
  void closeWindow();
  // The language menu and the about entry.
  void selectLanguage(LanguageIndex language);
  void showAbout();

  // The banner rotation: the slot on show, and the timer's step to the next.
  std::int32_t bannerSlot() const { return bannerSlot_; }
  void setBannerSlot(std::int32_t slot) { bannerSlot_ = slot; }
  void nextBanner();

  // The application's hint changed: show it in the status bar.
  void displayHint(const QString& hint);

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // Start-up sequence, run once after the components are built.
  void startUp();

  // Building the components (main_window_layout.cpp, main_window_commands.cpp).
  void buildLayout();
  QWidget* buildBannerPanel();
  QWidget* buildUnitAndScalePanel();
  QGroupBox* buildUnitGroup(const char* groupName, int width, const char* labelName, QComboBox*& list,
                            const char* listName, int listWidth);
  QGroupBox* buildScaleGroup();
  QWidget* buildToolBar();
  QWidget* buildValuesGroup();
  QGroupBox* buildNotesGroup();
  void buildStatusBar();
  void buildMenu();
  void buildNonVisualComponents();
  void orderTabs();

  // Binding events to handlers.
  void bindCommands();
  void bindFieldEvents();
  // Paste, focus and long-run guards (main_window_guards.cpp).
  void bindGuards();
  void focusChanged(QWidget* previous, QWidget* current);
  // Moves the focus out of the input list to the next (or previous) control
  // that keeps it, past the read-only fields that hand it back.
  void leaveInputList(bool forward);
  // A scale field lost the focus.
  void scaleFieldLeft(QLineEdit& field);
  // The banner panel changed its size.
  void bannerPanelResized();
  // The banner picture was clicked.
  void openBannerLink();
  // The banner of the current slot in CurrentLanguage, placed in the panel.
  void showCurrentBanner();

  CaptionPanel* bannerPanel_ = nullptr;
  QLabel* bannerPicture_ = nullptr;
  ClickRelease bannerClick_;
  CaptionPanel* unitPanel_ = nullptr;
  QComboBox* inputUnitList_ = nullptr;
  QComboBox* outputUnitList_ = nullptr;
  QGroupBox* scaleGroup_ = nullptr;
  QLineEdit* numeratorField_ = nullptr;
  QLineEdit* denominatorField_ = nullptr;
  QToolBar* toolBar_ = nullptr;
  QAction* newValuesButton_ = nullptr;
  QAction* calculateButton_ = nullptr;
  QAction* printButton_ = nullptr;
  QAction* saveButton_ = nullptr;
  QAction* clearButton_ = nullptr;
  QGroupBox* valuesGroup_ = nullptr;
  InputList* inputList_ = nullptr;
  QPlainTextEdit* resultsList_ = nullptr;
  QPlainTextEdit* imperialNote_ = nullptr;
  QPlainTextEdit* helpPanel_ = nullptr;
  QStatusBar* statusBar_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  QAction* newValuesItem_ = nullptr;
  QAction* calculateItem_ = nullptr;
  QAction* printItem_ = nullptr;
  QAction* saveItem_ = nullptr;
  QAction* clearItem_ = nullptr;
  std::array<QAction*, kLanguageCount> languageItems_{};  // by LanguageIndex
  QAction* aboutItem_ = nullptr;
  QAction* copyResultsCommand_ = nullptr;
  QAction* closeWindowCommand_ = nullptr;
  QTimer* bannerTimer_ = nullptr;
  TSaveDialog* saveDialog_ = nullptr;

  // The slot of the banner on show.
  std::int32_t bannerSlot_ = 0;

  LanguageSelection languages_;
  HintTracker* hintTracker_ = nullptr;
  BannerStore* bannerStore_ = nullptr;
  AboutBox* aboutBox_ = nullptr;
  SteppedCalculation* calculation_ = nullptr;
  bool placed_ = false;

  // The Notation menu, the input list's key filter it switches, and the runs
  // the results list holds, for saving them as CSV (main_window_notation.cpp).
  void bindNotation();
  void calculateInNotation();
  void linesSkipped(qsizetype count, bool modellerWouldRead);
  NotationMenu* notationMenu_ = nullptr;
  InputListKeyFilter* inputKeyFilter_ = nullptr;
  std::vector<RecordedRun> runs_;
};

}  // namespace tarvenix
