// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the main window and where they sit.

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QVBoxLayout>

#include "ui/access/accessible_interfaces.h"
#include "ui/input_guards/input_list.h"
#include "ui/window/main_window.h"
#include "widgets/caption_panel.h"
#include "widgets/component_names.h"
#include "widgets/new_component.h"
#include "widgets/window_colours.h"
#include "widgets/window_fonts.h"

namespace tarvenix {

namespace {

// Creates the window's visible controls and stacks them in rows: the banner panel, the unit and
// scale panel, the toolbar band, and the group with the input list, the results and the notes.
// buildLayout calls one builder per row, and each returns its outermost widget after storing the
// controls in the window's members. Layouts size the rows and columns, while the labels and fields
// inside the unit and scale groups sit at fixed pixel positions. orderTabs links finished
// controls, so it must run after buildLayout.
constexpr int kBannerPanelHeight = 75;
constexpr int kUnitPanelHeight = 70;
constexpr int kInputListWidth = 165;
constexpr int kNotesGroupWidth = 351;
constexpr int kImperialNoteHeight = 78;
constexpr int kFieldHeight = 21;
constexpr int kStatusBarHeight = 19;

// A position in pixels inside the parent. It holds only where the parent has no layout managing
// the widget, as in the unit and scale groups.
struct Placement {
  int left;
  int top;
  int width;
};

void Place(QWidget& widget, Placement at, int height) { widget.setGeometry(at.left, at.top, at.width, height); }

// A multi-line list: wraps at its width, never scrolls sideways.
template <class List = QPlainTextEdit>
List* NewTextList(QWidget* parent, const char* name, bool readOnly, bool scrollBar) {
  auto* list = NewComponent<List>(parent, name);
  list->setFont(ClassicSansFont(kListFontPixels));
  list->setReadOnly(readOnly);
  // Nothing to undo in a field the user cannot edit; keeping no undo record
  // also makes large appends to the results list cheaper.
  list->setUndoRedoEnabled(!readOnly);
  list->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Tab moves the focus on instead of putting a tab character into the text.
  list->setTabChangesFocus(true);
  list->setFocusPolicy(Qt::StrongFocus);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The bar is shown always or never, not as needed, so the wrap width does not change when the
  // text outgrows the list.
  list->setVerticalScrollBarPolicy(scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  return list;
}

// Replaces the style's own margins and spacing, so that neighbouring widgets touch.
QBoxLayout* Stack(QBoxLayout* layout, int margin) {
  layout->setContentsMargins(margin, margin, margin, margin);
  layout->setSpacing(0);
  return layout;
}

}  // namespace

void MainWindow::buildLayout() {
  auto* client = new QWidget(this);
  QBoxLayout* rows = Stack(new QVBoxLayout(client), 0);
  rows->addWidget(buildBannerPanel());
  rows->addWidget(buildUnitAndScalePanel());
  rows->addWidget(buildToolBar());
  // The one row with a stretch factor. The rows above are fixed at 75, 70 and 48 pixels, 193
  // together, so this one takes all the height the window gains.
  rows->addWidget(buildValuesGroup(), 1);
  setCentralWidget(client);
  buildStatusBar();
}

QWidget* MainWindow::buildBannerPanel() {
  bannerPanel_ = NewComponent<CaptionPanel>(this, component_name::kBannerPanel);
  bannerPanel_->setFixedHeight(kBannerPanelHeight);
  bannerPanel_->setFrameShape(QFrame::NoFrame);
  // Without this the panel would not paint its own background, and the white set below would not
  // show.
  bannerPanel_->setAutoFillBackground(true);
  SetColour(*bannerPanel_, QPalette::Window, Qt::white);
  bannerPicture_ = NewComponent<QLabel>(bannerPanel_, component_name::kBannerPicture);
  bannerPicture_->setCursor(Qt::PointingHandCursor);
  // The picture has no area, so there is nothing to see or click until it is given a size.
  bannerPicture_->setGeometry(0, 0, 0, 0);
  MakePressable(*bannerPicture_);
  return bannerPanel_;
}

QWidget* MainWindow::buildUnitAndScalePanel() {
  unitPanel_ = NewComponent<CaptionPanel>(this, component_name::kUnitPanel);
  unitPanel_->setFixedHeight(kUnitPanelHeight);
  unitPanel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  // The frame width depends on the frame style, so it is read after setFrameStyle.
  QBoxLayout* columns = Stack(new QHBoxLayout(unitPanel_), unitPanel_->frameWidth());
  using namespace component_name;
  columns->addWidget(buildUnitGroup(kInputUnitGroup, 214, kInputUnitLabel, inputUnitList_, kInputUnitList, 67));
  columns->addWidget(buildUnitGroup(kOutputUnitGroup, 200, kOutputUnitLabel, outputUnitList_, kOutputUnitList, 65));
  columns->addWidget(buildScaleGroup(), 1);
  return unitPanel_;
}

// Returns the group and hands the combo box back through list, a reference to the window's own
// member. The label spans 16 to 74 and the box starts at 76; with a width of 67 it ends at 143,
// inside the 214 of the input group. The box gets no entries here.
QGroupBox* MainWindow::buildUnitGroup(const char* groupName, int width, const char* labelName, QComboBox*& list,
                                      const char* listName, int listWidth) {
  auto* group = NewComponent<QGroupBox>(unitPanel_, groupName);
  group->setFixedWidth(width);
  auto* label = NewComponent<QLabel>(group, labelName);
  Place(*label, {16, 30, 58}, 13);
  list = NewComponent<QComboBox>(group, listName);
  list->setEditable(false);
  Place(*list, {76, 28, listWidth}, kFieldHeight);
  return group;
}

QGroupBox* MainWindow::buildScaleGroup() {
  scaleGroup_ = NewComponent<QGroupBox>(unitPanel_, component_name::kScaleGroup);
  // A click may give the group the focus but Tab passes it by, as does leaveInputList, which asks
  // for the Tab policy. bindGuards attaches a ClickFocusRefusal to it.
  scaleGroup_->setFocusPolicy(Qt::ClickFocus);
  auto* scaleLabel = NewComponent<QLabel>(scaleGroup_, component_name::kScaleLabel);
  Place(*scaleLabel, {28, 14, 160}, 16);
  SetColour(*scaleLabel, QPalette::WindowText, kNavy);
  numeratorField_ = NewComponent<QLineEdit>(scaleGroup_, component_name::kNumeratorField);
  Place(*numeratorField_, {32, 36, 39}, kFieldHeight);
  // The three controls read as one fraction: the numerator ends at 71, the slash spans 74 to 81,
  // and the denominator starts at 82.
  auto* slash = NewComponent<QLabel>(scaleGroup_, component_name::kScaleSlash);
  slash->setFont(ClassicSansFont(kListFontPixels));
  Place(*slash, {74, 38, 7}, 16);
  denominatorField_ = NewComponent<QLineEdit>(scaleGroup_, component_name::kDenominatorField);
  Place(*denominatorField_, {82, 36, 43}, kFieldHeight);
  return scaleGroup_;
}

QWidget* MainWindow::buildValuesGroup() {
  valuesGroup_ = NewComponent<QGroupBox>(this, component_name::kValuesGroup);
  QBoxLayout* columns = Stack(new QHBoxLayout(valuesGroup_), 2);
  inputList_ = NewTextList<InputList>(valuesGroup_, component_name::kInputList, false, true);
  inputList_->setFixedWidth(kInputListWidth);
  columns->addWidget(inputList_);
  resultsList_ = NewTextList(valuesGroup_, component_name::kResultsList, true, true);
  // The results take the width the fixed columns leave. With 900 pixels inside the group, the
  // margins use 4, the input list 165 and the notes 351, which leaves 380.
  columns->addWidget(resultsList_, 1);
  columns->addWidget(buildNotesGroup());
  return valuesGroup_;
}

QGroupBox* MainWindow::buildNotesGroup() {
  auto* notes = NewComponent<QGroupBox>(valuesGroup_, component_name::kNotesGroup);
  notes->setFixedWidth(kNotesGroupWidth);
  QBoxLayout* rows = Stack(new QVBoxLayout(notes), 2);
  imperialNote_ = NewTextList(notes, component_name::kImperialNote, true, false);
  imperialNote_->setFixedHeight(kImperialNoteHeight);
  // Borrows the palette's tooltip background, so the note follows the colours in force when it is
  // built.
  SetColour(*imperialNote_, QPalette::Base, imperialNote_->palette().color(QPalette::ToolTipBase));
  rows->addWidget(imperialNote_);
  helpPanel_ = NewTextList(notes, component_name::kHelpPanel, true, true);
  helpPanel_->setFont(ClassicSansFont(kListFontPixels, true));
  // Background and text colour are set as a pair, since the palette's usual text colour might not
  // be readable on navy.
  SetColour(*helpPanel_, QPalette::Base, kNavy);
  SetColour(*helpPanel_, QPalette::Text, Qt::white);
  rows->addWidget(helpPanel_, 1);
  return notes;
}

void MainWindow::buildStatusBar() {
  statusBar_ = NewComponent<QStatusBar>(this, component_name::kStatusBar);
  statusBar_->setFixedHeight(kStatusBarHeight);
  setStatusBar(statusBar_);
}

// The help panel comes before the imperial note, although it sits below it. leaveInputList walks
// this chain and skips the three read-only fields, so going forward it reaches the input unit list
// if that is enabled and visible.
void MainWindow::orderTabs() {
  QWidget* const order[] = {inputList_,     resultsList_,    helpPanel_,      imperialNote_,
                            inputUnitList_, outputUnitList_, numeratorField_, denominatorField_};
  // Each call links just two widgets, so the pairs must overlap and run from first to last: eight
  // controls take seven calls.
  for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace tarvenix
