// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The translator of the windows: applies one language's row of
// TranslationTable to a window, finding each named component and setting the
// named property. It also remembers the name of the language in effect.

#include <QChar>
#include <QString>

#include "lang/language.h"

class QWidget;

namespace tarvenix {

class ComponentIndex;

// The part of `text` before the first `separator`; `text` keeps the part
// after it. Without a separator the head is the whole text and `text`
// becomes empty.
QString SplitOff(QString& text, QChar separator);

class Translator {
 public:
  // An empty language name takes the window's own name.
  Translator(QWidget& window, const QString& languageName);

  // Sets the window caption to entry 0 of the row and applies the others;
  // entries that name no component, or a property the component does not
  // have, are skipped.
  void applyLanguage(LanguageIndex language);

  // Applies one entry "kind:name=value" to the window.
  void applyEntry(QString entry);

  const QString& languageName() const { return languageName_; }
  void setLanguageName(const QString& name) { languageName_ = name; }

 private:
  void applyEntry(QString entry, const ComponentIndex& components);

  QWidget& window_;
  QString languageName_;
};

}  // namespace tarvenix
