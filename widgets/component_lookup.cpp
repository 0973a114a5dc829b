// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/component_lookup.h"

namespace tarvenix {

namespace {

char16_t FoldAsciiCase(char16_t c) { return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - u'a' + u'A') : c; }

}  // namespace

bool SameComponentName(const QString& a, const QString& b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    if (FoldAsciiCase(a[i].unicode()) != FoldAsciiCase(b[i].unicode())) return false;
  }
  return true;
}

QObject* FindComponent(const QObject& owner, const QString& name) {
  for (QObject* child : owner.children()) {
    if (SameComponentName(child->objectName(), name)) return child;
    if (QObject* found = FindComponent(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace tarvenix
