// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar and the menu of the main window, and which handler each of
// their commands runs.

#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include <array>
#include <utility>

#include "lang/flag_images.h"
#include "lang/languages.h"
#include "ui/window/error_guard.h"
#include "ui/window/main_window.h"
#include "ui/window/notation_menu.h"
#include "ui/window/scale_menu.h"
#include "widgets/component_names.h"
#include "widgets/menu_style.h"
#include "widgets/new_component.h"
#include "widgets/save_dialog.h"
#include "widgets/svg_icon.h"
#include "widgets/window_fonts.h"

namespace tarvenix {

namespace {

// Builds the toolbar, the menus, the banner timer, the save dialog and the key-only commands, then
// connects their signals to the window's handlers. The building methods walk tables that pair a
// component name with the address of a window member, and store each new action through that
// address. bindCommands reads the stored pointers as they are when it runs, so it has to come
// after the building methods and after the layout has made the unit lists. buildMenu in turn needs
// the two scale fields to exist.
constexpr int kNoImage = -1;  // a toolbar separator
constexpr int kToolBarImagePixels = 36;
constexpr int kToolButtonWidth = 43;
constexpr int kToolButtonHeight = 42;
constexpr int kSeparatorWidth = 8;
// In milliseconds: the running timer fires every 2.5 seconds.
constexpr int kTimerInterval = 2500;
// A 42-pixel button and the row's 2-pixel margins above and below make 46, which leaves 2 pixels
// for the frame.
constexpr int kCoolBarHeight = 48;

struct ToolBarEntry {
  QAction** button;  // where the window keeps it; nullptr for a separator
  const char* name;
  int image;  // index into the toolbar images, or kNoImage for a separator
};

// Unlike a toolbar entry, a menu entry has no separator form: buildMenu writes through item for
// each entry, so it must not be null.
struct MenuEntry {
  QAction** item;
  const char* name;
  QIcon image;
};

// The index is part of the resource name: 4 loads tb4.svg. The menu pictures are numbered
// separately, so the same command can have another number there, as New values does with 4 here
// and 5 in the menu.
QIcon ToolBarImage(int index) {
  return SvgIcon(QStringLiteral(":/icons/toolbar/tb%1.svg").arg(index), {kToolBarImagePixels});
}
QIcon MenuImage(int index) { return SvgIcon(QStringLiteral(":/icons/menu/mn%1.svg").arg(index), {kMenuImagePixels}); }

}  // namespace

// The toolbar is an ordinary child of the band and is not handed to addToolBar, so buildLayout can
// place the returned band as one row between the unit panel and the values group.
QWidget* MainWindow::buildToolBar() {
  using namespace component_name;
  // Left to right.
  const std::array<ToolBarEntry, 8> entries = {{
      {&newValuesButton_, kNewValuesButton, 4},
      {nullptr, kSeparatorAfterNewValues, kNoImage},
      {&calculateButton_, kCalculateButton, 0},
      {nullptr, kSeparatorAfterCalculate, kNoImage},
      {&printButton_, kPrintButton, 1},
      {&saveButton_, kSaveButton, 3},
      {nullptr, kSeparatorBeforeClear, kNoImage},
      {&clearButton_, kClearButton, 2},
  }};
  auto* band = NewComponent<QFrame>(this, kToolBand);
  band->setFixedHeight(kCoolBarHeight);
  band->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
  auto* row = new QHBoxLayout(band);
  row->setContentsMargins(2, 2, 2, 2);
  toolBar_ = NewComponent<QToolBar>(band, kToolBar);
  toolBar_->setIconSize(QSize(kToolBarImagePixels, kToolBarImagePixels));
  toolBar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
  toolBar_->setMovable(false);
  toolBar_->setFloatable(false);
  for (const ToolBarEntry& entry : entries) {
    if (entry.image == kNoImage) {
      QAction* separator = toolBar_->addSeparator();
      separator->setObjectName(QLatin1String(entry.name));
      // widgetForAction finds a widget only for an action already on the toolbar, so the sizing
      // here and for the buttons below follows the adding.
      toolBar_->widgetForAction(separator)->setFixedWidth(kSeparatorWidth);
      continue;
    }
    auto* button = NewComponent<QAction>(toolBar_, entry.name);
    button->setIcon(ToolBarImage(entry.image));
    button->setText(QLatin1String(entry.name));
    toolBar_->addAction(button);
    QWidget* face = toolBar_->widgetForAction(button);
    face->setFixedSize(kToolButtonWidth, kToolButtonHeight);
    // A click on a button leaves the keyboard focus in the field the user was working in.
    face->setFocusPolicy(Qt::NoFocus);
    *entry.button = button;
  }
  row->addWidget(toolBar_);
  row->addStretch(1);
  return band;
}

// Menus are appended to the bar, so the order of the calls below is the order on screen: Options,
// Scale, Notation, Language, About.
void MainWindow::buildMenu() {
  using namespace component_name;
  const std::array<MenuEntry, 5> options = {{
      {&newValuesItem_, kNewValuesItem, MenuImage(5)},
      {&calculateItem_, kCalculateItem, MenuImage(4)},
      {&printItem_, kPrintItem, MenuImage(3)},
      {&saveItem_, kSaveItem, MenuImage(7)},
      {&clearItem_, kClearItem, MenuImage(6)},
  }};
  // Independent check items: checking one leaves the others as they are.
  std::array<MenuEntry, kLanguageCount> languages{};
  // Rows are placed by their index, whatever their order in Languages, which keeps languageItems_
  // addressable by LanguageIndex. Each index below kLanguageCount must occur, because a row left
  // empty would have a null item pointer for addMenu to write through; an index beyond the array
  // makes at() throw.
  for (const Language& language : Languages) {
    languages.at(language.index) = {&languageItems_.at(language.index), language.menuItem, FlagImage(language.index)};
  }
  menuBar_ = NewComponent<QMenuBar>(this, kMenuBar);
  setMenuBar(menuBar_);
  // The entries parameter is generic because the two tables are arrays of different lengths, hence
  // of different types.
  const auto addMenu = [this](const char* name, const auto& entries, bool checkable) {
    auto* menu = NewComponent<QMenu>(menuBar_, name);
    menu->setStyle(&MenuStyle::instance());
    menu->setFont(ClassicSansFont(kWindowFontPixels));
    for (const MenuEntry& entry : entries) {
      auto* item = NewComponent<QAction>(menu, entry.name);
      item->setIcon(entry.image);
      item->setCheckable(checkable);
      menu->addAction(item);
      *entry.item = item;
    }
    menuBar_->addMenu(menu);
  };
  addMenu(kOptionsMenu, options, false);
  AddScaleMenu(*menuBar_, *numeratorField_, *denominatorField_);
  // The bar becomes the parent of the NotationMenu and deletes it.
  notationMenu_ = new NotationMenu(*menuBar_);
  addMenu(kLanguageMenu, languages, true);
  // About sits on the bar as a plain action with no menu under it, so choosing it triggers the
  // command at once.
  aboutItem_ = NewComponent<QAction>(menuBar_, kAboutItem);
  menuBar_->addAction(aboutItem_);
}

void MainWindow::buildNonVisualComponents() {
  bannerTimer_ = NewComponent<QTimer>(this, component_name::kBannerTimer);
  bannerTimer_->setInterval(kTimerInterval);
  saveDialog_ = NewComponent<TSaveDialog>(this, component_name::kSaveDialog);
  // Window commands that only have keys (ui/window/command_shortcuts.h).
  for (auto [command, name] : {std::pair{&copyResultsCommand_, component_name::kCopyResultsCommand},
                               std::pair{&closeWindowCommand_, component_name::kCloseWindowCommand}}) {
    *command = NewComponent<QAction>(this, name);
    // A shortcut works only while its action belongs to a widget. These two are in no menu or
    // toolbar, so the window itself takes them.
    addAction(*command);
  }
}

void MainWindow::bindCommands() {
  struct CommandBinding {
    QAction* command;
    void (MainWindow::*handler)();
  };
  // A menu item and its toolbar button share one handler.
  const std::array<CommandBinding, 13> commands = {{
      {newValuesButton_, &MainWindow::newValues},
      {newValuesItem_, &MainWindow::newValues},
      {calculateButton_, &MainWindow::calculate},
      {calculateItem_, &MainWindow::calculate},
      {printButton_, &MainWindow::print},
      {printItem_, &MainWindow::print},
      {saveButton_, &MainWindow::save},
      {saveItem_, &MainWindow::save},
      {clearButton_, &MainWindow::clearAll},
      {clearItem_, &MainWindow::clearAll},
      {aboutItem_, &MainWindow::showAbout},
      {copyResultsCommand_, &MainWindow::copyResults},
      {closeWindowCommand_, &MainWindow::closeWindow},
  }};
  // Qt refuses a null sender with no more than a warning, so a command that was not built before
  // this loop would simply do nothing.
  for (const CommandBinding& binding : commands) {
    connect(binding.command, &QAction::triggered, this, Guarded(this, binding.handler));
  }
  // triggered comes from the user's choice and not from setChecked, so code can set the check
  // marks without selecting a language again. The index is captured by value because row ends with
  // each pass of the loop.
  for (const Language& row : Languages) {
    connect(languageItems_.at(row.index), &QAction::triggered, this,
            [this, language = row.index] { RunGuarded([&] { selectLanguage(language); }); });
  }
  // activated likewise reports only the user's picks, even of the entry already shown; setting the
  // index from code does not reach unitPicked.
  for (QComboBox* list : {inputUnitList_, outputUnitList_}) {
    connect(list, &QComboBox::activated, this, [this, list] { RunGuarded([&] { languages_.unitPicked(*list); }); });
  }
  connect(bannerTimer_, &QTimer::timeout, this, Guarded(this, &MainWindow::nextBanner));
}

}  // namespace tarvenix
