// SPDX-License-Identifier: GPL-3.0-or-later
// Looking up many names at once finds what the one-name lookup finds: the
// first component in depth-first order, letters A to Z in any case.

#include "widgets/component_lookup.h"

#include <gtest/gtest.h>

namespace tarvenix {
namespace {

QObject* Named(QObject* parent, const char* name) {
  auto* object = new QObject(parent);
  object->setObjectName(QLatin1String(name));
  return object;
}

TEST(ComponentIndex, FindsWhatTheOneNameLookupFinds) {
  QObject owner;
  QObject* panel = Named(&owner, "Panel1");
  QObject* deep = Named(Named(panel, "GroupBox1"), "Edit1");  // first in depth-first order
  Named(&owner, "EDIT1");                                     // shallower, but later
  new QObject(panel);                                         // no name
  Named(&owner, "Memo\xc3\xa4");

  const ComponentIndex index(owner);
  for (const char* name : {"edit1", "Edit1", "PANEL1", "groupbox1", "Memo\xc3\xa4", "MEMO\xc3\x84", "Edit", ""}) {
    const QString text = QString::fromUtf8(name);
    EXPECT_EQ(index.find(text), text.isEmpty() ? nullptr : FindComponent(owner, text)) << name;
  }
  EXPECT_EQ(index.find(QStringLiteral("eDIT1")), deep);
  EXPECT_EQ(index.find(QStringLiteral("Edit")), nullptr);
}

}  // namespace
}  // namespace tarvenix
