// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Creating a component of a window under its name.

#include <QLatin1String>
#include <QObject>

namespace tarvenix {

template <class Component, class Parent>
Component* NewComponent(Parent* parent, const char* name) {
  auto* component = new Component(parent);
  component->setObjectName(QLatin1String(name));
  return component;
}

}  // namespace tarvenix
