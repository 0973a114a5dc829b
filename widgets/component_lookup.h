// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding a component of a window by its name.

#include <QHash>
#include <QObject>
#include <QString>

namespace tarvenix {

// Names compare equal when they differ only in the case of the letters A to Z.
bool SameComponentName(const QString& a, const QString& b);

// The first object among the descendants of `owner` whose object name equals
// `name` (see SameComponentName), or nullptr. Descendants are visited in the
// order the window built them: each object before its children, siblings in
// the order they were added.
QObject* FindComponent(const QObject& owner, const QString& name);

// Every named component under an owner, looked up by name as FindComponent
// does (the first in depth-first order wins, letters in any case), for code
// that looks up many names at once. Holds the components as they were when it
// was made.
class ComponentIndex {
 public:
  explicit ComponentIndex(const QObject& owner);
  QObject* find(const QString& name) const;

 private:
  void add(const QObject& owner);
  QHash<QString, QObject*> byName_;
};

// The same, as a `Component`: nullptr when there is none of that name or it
// is of another kind.
template <class Component>
Component* FindComponentAs(const QObject& owner, const char* name) {
  return qobject_cast<Component*>(FindComponent(owner, QLatin1String(name)));
}

}  // namespace tarvenix
