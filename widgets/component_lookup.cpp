// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/component_lookup.h"

namespace tarvenix {

namespace {

// Finds objects by name in a window's tree, either by walking it for each request or through an
// index filled once. Both ways fold only ASCII letters, so other letters must match exactly.
char16_t FoldAsciiCase(char16_t c) { return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - u'a' + u'A') : c; }

QString FoldedName(const QString& name) {
  QString folded = name;
  for (QChar& c : folded) c = QChar(FoldAsciiCase(c.unicode()));
  return folded;
}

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
    // A child's whole subtree is searched before its next sibling.
    if (QObject* found = FindComponent(*child, name)) return found;
  }
  return nullptr;
}

ComponentIndex::ComponentIndex(const QObject& owner) { add(owner); }

void ComponentIndex::add(const QObject& owner) {
  for (QObject* child : owner.children()) {
    const QString name = FoldedName(child->objectName());
    // Keeping the first entry gives the same winner as FindComponent. Unnamed objects are left
    // out, so an empty name finds nothing here.
    if (!name.isEmpty() && !byName_.contains(name)) byName_.insert(name, child);
    add(*child);
  }
}

// The key is folded as in add(), or a name in another case would miss.
QObject* ComponentIndex::find(const QString& name) const { return byName_.value(FoldedName(name), nullptr); }

}  // namespace tarvenix
