// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The string properties "Caption", "Text", "Hint" and "Filter", set by name.
// Which of them a component has depends on its kind (panel, label, edit field,
// toolbar, menu item, ...); a component without the property ignores it.

#include <QObject>
#include <QString>
#include <QStringView>
#include <string_view>

namespace tarvenix {

// Whether a component of this kind has the named property.
bool IsPublishedProp(const QObject& component, QStringView property);

// Sets the named property if the component has it; otherwise does nothing.
void SetPropValue(QObject& component, QStringView property, const QString& value);

// Sets a menu entry's caption and hint, each if the component has it; a
// null component (one the window does not have) is skipped. The second form
// takes UTF-8.
void SetCaptionAndHint(QObject* component, const QString& caption, const QString& hint);
void SetCaptionAndHint(QObject* component, std::string_view caption, std::string_view hint);

// The hint of a component: the text the status bar shows while the pointer
// rests on it. Controls that show tooltips show it as their tooltip too.
QString HintOf(const QObject& component);
void SetHint(QObject& component, const QString& hint);

// The name of the dynamic property holding a component's hint.
inline constexpr char kHintProperty[] = "hint";

}  // namespace tarvenix
