// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/component_properties.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QVariant>
#include <array>
#include <cstddef>

#include "widgets/caption_panel.h"
#include "widgets/save_dialog.h"

namespace tarvenix {

namespace {

using Setter = void (*)(QObject&, const QString&);

// Setters of one component kind, in the order of kPropertyNames; nullptr
// where the kind does not have the property.
using KindSetters = std::array<Setter, 4>;
// The position of a name here is its index in KindSetters, so a change of order must be made in
// each row of kKinds too.
constexpr std::array<QStringView, 4> kPropertyNames = {u"Caption", u"Text", u"Hint", u"Filter"};

// The cast is unchecked. The setters may rely on it because SetterOf hands one out only after the
// row's matches test has accepted the component.
template <class T>
T& As(QObject& component) {
  return static_cast<T&>(component);
}

template <class T>
bool Is(const QObject& component) {
  return qobject_cast<const T*>(&component) != nullptr;
}

// The hint is a dynamic property, so an object of any class can carry it.
void StoreHint(QObject& component, const QString& hint) { component.setProperty(kHintProperty, hint); }

// Controls that show tooltips show their hint as the tooltip too.
void StoreWidgetHintAndTooltip(QObject& component, const QString& hint) {
  StoreHint(component, hint);
  As<QWidget>(component).setToolTip(hint);
}

void StoreActionHintAndTooltip(QObject& component, const QString& hint) {
  StoreHint(component, hint);
  As<QAction>(component).setToolTip(hint);
}

// A menu's caption and hint are those of the entry that opens it.
void SetMenuCaption(QObject& c, const QString& v) { As<QMenu>(c).setTitle(v); }
// The hint is stored on the menu's action, so HintOf finds it there and not on the QMenu itself.
void SetMenuHint(QObject& c, const QString& v) { StoreHint(*As<QMenu>(c).menuAction(), v); }

void SetActionCaption(QObject& c, const QString& v) { As<QAction>(c).setText(v); }
// A toolbar keeps its caption without showing it.
void SetToolBarCaption(QObject& c, const QString& v) { As<QToolBar>(c).setWindowTitle(v); }
void SetLabelCaption(QObject& c, const QString& v) { As<QLabel>(c).setText(v); }
void SetGroupCaption(QObject& c, const QString& v) { As<QGroupBox>(c).setTitle(v); }
void SetPanelCaption(QObject& c, const QString& v) { As<CaptionPanel>(c).setCaption(v); }
void SetEditText(QObject& c, const QString& v) { As<QLineEdit>(c).setText(v); }
void SetDialogFilter(QObject& c, const QString& v) { As<TSaveDialog>(c).setFilter(v); }

// One row of the kind table: a test for the class and the setters that go with it. The test and
// the casts inside the setters must name compatible classes.
struct ComponentKind {
  bool (*matches)(const QObject&);
  KindSetters setters;  // Caption, Text, Hint, Filter
};

// The first kind that matches decides, so derived classes come before their
// bases (QLabel is a QFrame, like a panel).
const std::array<ComponentKind, 10> kKinds = {{
    {Is<TSaveDialog>, {nullptr, nullptr, nullptr, SetDialogFilter}},
    {Is<QMenuBar>, {nullptr, nullptr, nullptr, nullptr}},
    {Is<QMenu>, {SetMenuCaption, nullptr, SetMenuHint, nullptr}},
    {Is<QAction>, {SetActionCaption, nullptr, StoreActionHintAndTooltip, nullptr}},
    {Is<QToolBar>, {SetToolBarCaption, nullptr, StoreWidgetHintAndTooltip, nullptr}},
    {Is<QComboBox>, {nullptr, nullptr, StoreWidgetHintAndTooltip, nullptr}},
    {Is<QLineEdit>, {nullptr, SetEditText, StoreHint, nullptr}},
    {Is<QLabel>, {SetLabelCaption, nullptr, StoreHint, nullptr}},
    {Is<QGroupBox>, {SetGroupCaption, nullptr, StoreHint, nullptr}},
    {Is<CaptionPanel>, {SetPanelCaption, nullptr, StoreHint, nullptr}},
}};

// Finds the setter by kind first and by property name second. For a QLabel, "Caption" is index 0
// and gives SetLabelCaption, while "Text" is index 1 and gives nullptr. Property names are
// compared exactly, case included.
Setter SetterOf(const QObject& component, QStringView property) {
  for (const ComponentKind& kind : kKinds) {
    if (!kind.matches(component)) continue;
    for (std::size_t i = 0; i < kPropertyNames.size(); ++i) {
      if (kPropertyNames[i] == property) return kind.setters[i];
    }
    // The first matching kind settles the answer, so an unknown property is not looked for in
    // later rows.
    return nullptr;
  }
  // A component of no listed kind has none of the properties, just like a QMenuBar, whose row is
  // all nullptr.
  return nullptr;
}

}  // namespace

bool IsPublishedProp(const QObject& component, QStringView property) {
  return SetterOf(component, property) != nullptr;
}

void SetPropValue(QObject& component, QStringView property, const QString& value) {
  // The setter comes from this same component's kind, which is what makes its cast valid.
  if (Setter set = SetterOf(component, property)) set(component, value);
}

void SetCaptionAndHint(QObject* component, const QString& caption, const QString& hint) {
  if (component == nullptr) return;
  // The two are set independently: a combo box takes the hint although it has no caption.
  SetPropValue(*component, u"Caption", caption);
  SetPropValue(*component, u"Hint", hint);
}

void SetCaptionAndHint(QObject* component, std::string_view caption, std::string_view hint) {
  SetCaptionAndHint(component, QString::fromUtf8(caption), QString::fromUtf8(hint));
}

// A component that was never given a hint yields an empty string, as the property is then an
// invalid QVariant.
QString HintOf(const QObject& component) { return component.property(kHintProperty).toString(); }

void SetHint(QObject& component, const QString& hint) {
  // The kind's own setter comes first because it may also update the tooltip or pass the hint to a
  // menu's action. Kinds without one, such as a menu bar, still get the hint stored for HintOf.
  if (Setter set = SetterOf(component, u"Hint")) {
    set(component, hint);
  } else {
    StoreHint(component, hint);
  }
}

}  // namespace tarvenix
