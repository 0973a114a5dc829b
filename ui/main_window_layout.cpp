// The controls of the main window and where they sit.

#include <QColor>
#include <QHBoxLayout>
#include <QPalette>
#include <QVBoxLayout>

#include "ui/accessible_interfaces.h"
#include "ui/main_window.h"
#include "ui/new_component.h"
#include "ui/window_colours.h"
#include "ui/window_fonts.h"

namespace tarvenix {

namespace {

constexpr int kBannerPanelHeight = 75;
constexpr int kUnitPanelHeight = 70;
// Memo1 and the notes group keep fixed widths and Memo2 gets the rest: with 1000 pixels to share
// inside the margins, that is 1000 - 165 - 351 = 484.
constexpr int kInputListWidth = 165;
constexpr int kNotesGroupWidth = 351;
constexpr int kImperialNoteHeight = 78;
constexpr int kFieldHeight = 21;
constexpr int kStatusBarHeight = 19;

struct Placement {
  int left;
  int top;
  int width;
};

// Coordinates count from the parent's corner. The widget must stay out of any layout, which would
// override this geometry.
void Place(QWidget& widget, Placement at, int height) { widget.setGeometry(at.left, at.top, at.width, height); }

// A multi-line list: wraps at its width, never scrolls sideways.
QPlainTextEdit* NewTextList(QWidget* parent, const char* name, bool readOnly, bool scrollBar) {
  auto* list = NewComponent<QPlainTextEdit>(parent, name);
  list->setFont(ClassicSansFont(kListFontPixels));
  list->setReadOnly(readOnly);
  // Nothing to undo in a field the user cannot edit; keeping no undo record
  // also makes large appends to the results list cheaper.
  list->setUndoRedoEnabled(!readOnly);
  list->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Tab moves along the order of SetTabOrder instead of being typed, even in the editable Memo1.
  list->setTabChangesFocus(true);
  list->setFocusPolicy(Qt::StrongFocus);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The bar is either permanent or absent, so the wrap width does not jump when the text outgrows
  // the list.
  list->setVerticalScrollBarPolicy(scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  return list;
}

// Returns the layout it was given, so that a caller can create and configure it in one expression.
QBoxLayout* Stack(QBoxLayout* layout, int margin) {
  layout->setContentsMargins(margin, margin, margin, margin);
  layout->setSpacing(0);
  return layout;
}

}  // namespace

// Fills member pointers that SetTabOrder and BindGuards go through, so it has to run before them.
// Panels made as children of the window move under client when they join its layout.
void TForm1::BuildLayout() {
  auto* client = new QWidget(this);
  QBoxLayout* rows = Stack(new QVBoxLayout(client), 0);
  rows->addWidget(BuildBannerPanel());
  rows->addWidget(BuildUnitAndScalePanel());
  rows->addWidget(BuildToolBar());
  // The one row added here with a stretch factor, so it takes up the spare height when the window
  // grows.
  rows->addWidget(BuildValuesGroup(), 1);
  setCentralWidget(client);
  BuildStatusBar();
}

QWidget* TForm1::BuildBannerPanel() {
  Panel1 = NewComponent<CaptionPanel>(this, "Panel1");
  Panel1->setFixedHeight(kBannerPanelHeight);
  Panel1->setFrameShape(QFrame::NoFrame);
  Panel1->setAutoFillBackground(true);
  SetColour(*Panel1, QPalette::Window, Qt::white);
  Image1 = NewComponent<QLabel>(Panel1, "Image1");
  Image1->setCursor(Qt::PointingHandCursor);
  // Takes no room until something gives the label a real geometry; no layout does that here.
  Image1->setGeometry(0, 0, 0, 0);
  MakePressable(*Image1);
  return Panel1;
}

QWidget* TForm1::BuildUnitAndScalePanel() {
  Panel3 = NewComponent<CaptionPanel>(this, "Panel3");
  Panel3->setFixedHeight(kUnitPanelHeight);
  Panel3->setFrameStyle(QFrame::Panel | QFrame::Raised);
  // The margin equals the frame's width, so the groups do not cover the raised edge.
  QBoxLayout* columns = Stack(new QHBoxLayout(Panel3), Panel3->frameWidth());
  columns->addWidget(BuildUnitGroup("GroupBox1", 214, Label1, "Label1", ComboBox1, "ComboBox1", 67));
  columns->addWidget(BuildUnitGroup("GroupBox3", 200, Label2, "Label2", ComboBox2, "ComboBox2", 65));
  columns->addWidget(BuildScaleGroup(), 1);
  return Panel3;
}

// Fills the caller's member pointers through the references label and list. Panel3 must already
// exist, being the parent. The list starts at x = 76, so a listWidth of 67 ends it at 143 of the
// group's 214 pixels.
QGroupBox* TForm1::BuildUnitGroup(const char* groupName, int width, QLabel*& label, const char* labelName,
                                  QComboBox*& list, const char* listName, int listWidth) {
  auto* group = NewComponent<QGroupBox>(Panel3, groupName);
  group->setFixedWidth(width);
  label = NewComponent<QLabel>(group, labelName);
  Place(*label, {16, 30, 58}, 13);
  list = NewComponent<QComboBox>(group, listName);
  list->setEditable(false);
  Place(*list, {76, 28, listWidth}, kFieldHeight);
  return group;
}

QGroupBox* TForm1::BuildScaleGroup() {
  GroupBox4 = NewComponent<QGroupBox>(Panel3, "GroupBox4");
  // Click focus only, so Tab does not stop at the group itself. BindGuards hands this same group
  // to ClickFocusRefusal.
  GroupBox4->setFocusPolicy(Qt::ClickFocus);
  Label3 = NewComponent<QLabel>(GroupBox4, "Label3");
  Place(*Label3, {28, 14, 160}, 16);
  SetColour(*Label3, QPalette::WindowText, kNavy);
  Edit1 = NewComponent<QLineEdit>(GroupBox4, "Edit1");
  // The row is packed tightly: Edit1 covers 32 to 71, Label4 74 to 81, and Edit2 starts at 82.
  // Widening one means moving those after it.
  Place(*Edit1, {32, 36, 39}, kFieldHeight);
  Label4 = NewComponent<QLabel>(GroupBox4, "Label4");
  Label4->setFont(ClassicSansFont(kListFontPixels));
  Place(*Label4, {74, 38, 7}, 16);
  Edit2 = NewComponent<QLineEdit>(GroupBox4, "Edit2");
  Place(*Edit2, {82, 36, 43}, kFieldHeight);
  return GroupBox4;
}

QWidget* TForm1::BuildValuesGroup() {
  GroupBox2 = NewComponent<QGroupBox>(this, "GroupBox2");
  QBoxLayout* columns = Stack(new QHBoxLayout(GroupBox2), 2);
  Memo1 = NewTextList(GroupBox2, "Memo1", false, true);
  Memo1->setFixedWidth(kInputListWidth);
  columns->addWidget(Memo1);
  Memo2 = NewTextList(GroupBox2, "Memo2", true, true);
  columns->addWidget(Memo2, 1);
  columns->addWidget(BuildNotesGroup());
  return GroupBox2;
}

QGroupBox* TForm1::BuildNotesGroup() {
  GroupBox5 = NewComponent<QGroupBox>(GroupBox2, "GroupBox5");
  GroupBox5->setFixedWidth(kNotesGroupWidth);
  QBoxLayout* rows = Stack(new QVBoxLayout(GroupBox5), 2);
  Memo3 = NewTextList(GroupBox5, "Memo3", true, false);
  Memo3->setFixedHeight(kImperialNoteHeight);
  SetColour(*Memo3, QPalette::Base, Memo3->palette().color(QPalette::ToolTipBase));
  rows->addWidget(Memo3);
  Memo4 = NewTextList(GroupBox5, "Memo4", true, true);
  Memo4->setFont(ClassicSansFont(kListFontPixels, true));
  SetColour(*Memo4, QPalette::Base, kNavy);
  SetColour(*Memo4, QPalette::Text, Qt::white);
  rows->addWidget(Memo4, 1);
  return GroupBox5;
}

void TForm1::BuildStatusBar() {
  StatusBar1 = NewComponent<QStatusBar>(this, "StatusBar1");
  StatusBar1->setFixedHeight(kStatusBarHeight);
  setStatusBar(StatusBar1);
}

// Links each control to the one before it, so 8 controls make 7 links, from Memo1 to Memo2 up to
// Edit1 to Edit2. All must exist by now. Memo4 comes before Memo3, although it sits below it.
void TForm1::SetTabOrder() {
  QWidget* const order[] = {Memo1, Memo2, Memo4, Memo3, ComboBox1, ComboBox2, Edit1, Edit2};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

}  // namespace tarvenix
