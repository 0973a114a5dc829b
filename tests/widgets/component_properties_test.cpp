// SPDX-License-Identifier: GPL-3.0-or-later
// The string properties set by name: each kind of component has its own, and
// a component without the property keeps what it shows.

#include "widgets/component_properties.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <functional>
#include <memory>

namespace tarvenix {
namespace {

// A row ties a component to one property and to the way of seeing whether setting it had an
// effect.
struct PropertyCase {
  const char* kind;
  // A function and not a finished object, because the table is built before main runs and widgets
  // need a QApplication first. It also gives each row a fresh component.
  std::function<std::unique_ptr<QObject>()> make;
  const char* property;
  bool published;
  std::function<QString(const QObject&)> read;  // what the component shows
};

// Returning the base class lets one function type hold the makers of all kinds.
template <class T>
std::unique_ptr<QObject> Make() {
  return std::make_unique<T>();
}

// These casts are unchecked, so a row must pair each reader with the kind it makes.
QString LabelText(const QObject& c) { return static_cast<const QLabel&>(c).text(); }
QString EditText(const QObject& c) { return static_cast<const QLineEdit&>(c).text(); }
QString MenuTitle(const QObject& c) { return static_cast<const QMenu&>(c).title(); }
QString ActionText(const QObject& c) { return static_cast<const QAction&>(c).text(); }
// An action is no widget and has a tooltip of its own, so it is tried first.
QString ToolTip(const QObject& c) {
  if (const auto* action = qobject_cast<const QAction*>(&c)) return action->toolTip();
  return static_cast<const QWidget&>(c).toolTip();
}

const PropertyCase kCases[] = {
    {"label", Make<QLabel>, "Caption", true, LabelText},    {"label", Make<QLabel>, "Text", false, LabelText},
    {"edit", Make<QLineEdit>, "Text", true, EditText},      {"edit", Make<QLineEdit>, "Caption", false, EditText},
    {"menu", Make<QMenu>, "Caption", true, MenuTitle},      {"menu", Make<QMenu>, "Filter", false, MenuTitle},
    {"action", Make<QAction>, "Caption", true, ActionText}, {"action", Make<QAction>, "Hint", true, ToolTip},
    {"list", Make<QComboBox>, "Hint", true, ToolTip},       {"list", Make<QComboBox>, "Caption", false, ToolTip},
};

TEST(ComponentProperties, EachKindTakesItsOwnProperties) {
  const QString value = QStringLiteral("Zähler ½");
  for (const PropertyCase& c : kCases) {
    const std::unique_ptr<QObject> component = c.make();
    EXPECT_EQ(IsPublishedProp(*component, QString::fromLatin1(c.property)), c.published) << c.kind << "." << c.property;
    SetPropValue(*component, QString::fromLatin1(c.property), value);
    // One comparison covers both outcomes: a published property must show the value, and any other
    // must leave the text read here different from it.
    EXPECT_EQ(c.read(*component) == value, c.published) << c.kind << "." << c.property;
  }
}

TEST(ComponentProperties, AHintIsKeptAndShownAsTheTooltip) {
  QComboBox list;
  SetHint(list, QStringLiteral("Einheit"));
  EXPECT_EQ(HintOf(list), QStringLiteral("Einheit"));
  EXPECT_EQ(list.toolTip(), QStringLiteral("Einheit"));
  QLabel label;
  // A component never given a hint answers with an empty one.
  EXPECT_EQ(HintOf(label), QString());
}

}  // namespace
}  // namespace tarvenix
