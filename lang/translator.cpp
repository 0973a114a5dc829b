// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/translator.h"

#include <QWidget>
#include <array>
#include <utility>

#include "lang/translation_table.h"
#include "widgets/component_lookup.h"
#include "widgets/component_properties.h"

namespace tarvenix {

namespace {

// Puts one language's texts into a window by taking apart the entries of its TranslationTable row.
// applyLanguage sets the title from the first element, then sends each further entry through
// applyEntry with one shared component index. There SplitOff cuts off the kind and then the name,
// leaving the value; the name finds the component and the kind letter, through the table below,
// gives the property to set. Entries that can't be matched are passed over without a report. The
// remembered language name is separate state, which applying a row doesn't change.
struct EntryKind {
  QStringView letter;
  QStringView property;
};

// The kind letter is compared exactly, letter case included.
constexpr std::array<EntryKind, 4> kEntryKinds = {{
    {u"C", u"Caption"},
    {u"T", u"Text"},
    {u"H", u"Hint"},
    {u"F", u"Filter"},
}};

}  // namespace

// The window is kept by reference and must outlive the translator. Its object name is read once,
// here, so renaming the window later doesn't change the stored language name.
Translator::Translator(QWidget& window, const QString& languageName)
    : window_(window), languageName_(languageName.isEmpty() ? window.objectName() : languageName) {}

// Leaves languageName_ as it was; a caller that wants the name to follow the language also calls
// setLanguageName. An index without a row throws from the table before the window is touched.
void Translator::applyLanguage(LanguageIndex language) {
  const auto& row = TranslationTable.at(language);
  // front() needs a row that isn't empty, which holds because MakeRow starts every row with the
  // caption. fromStdString decodes the bytes as UTF-8, the encoding of the rows.
  window_.setWindowTitle(QString::fromStdString(row.front()));
  // Made once and passed to every entry, so a whole row doesn't build an index for each of its
  // entries.
  const ComponentIndex components(window_);
  // Starts at 1 because element 0 is the bare caption, which has no kind or name to split off.
  for (std::size_t i = 1; i < row.size(); ++i) applyEntry(QString::fromStdString(row[i]), components);
}

// Builds an index for this single entry; the temporary lives until the call returns. For many
// entries, the private overload with a shared index avoids the repeated work.
void Translator::applyEntry(QString entry) { applyEntry(std::move(entry), ComponentIndex(window_)); }

// Takes the entry by value because SplitOff eats it from the front, and the caller's string must
// stay whole.
void Translator::applyEntry(QString entry, const ComponentIndex& components) {
  // The kind has to come off before the name. "C:Scale=1 = 50" gives the kind "C", then the name
  // "Scale", and leaves "1 = 50", since later separators aren't touched.
  const QString kind = SplitOff(entry, u':');
  const QString name = SplitOff(entry, u'=');
  // After the two cuts, what remains of the entry is the value; this is a second name for it, not
  // a copy.
  const QString& value = entry;
  // Also catches malformed entries. Without ":" the whole text becomes the kind and the name is
  // empty; without "=" the rest becomes the name and the value is empty. An empty value therefore
  // can't be used to clear a property.
  if (name.isEmpty() || value.isEmpty()) return;
  QObject* component = components.find(name);
  if (component == nullptr) return;
  // A kind that matches no letter runs off the end of the loop, and nothing is set.
  for (const EntryKind& k : kEntryKinds) {
    if (kind == k.letter) {
      SetPropValue(*component, k.property, value);
      return;
    }
  }
}

// For "C:Name=Value" and ":", the position is 1: the head is "C" and the text becomes
// "Name=Value". A separator at the very start gives an empty head, and the rest is still kept.
QString SplitOff(QString& text, QChar separator) {
  const qsizetype at = text.indexOf(separator);
  if (at < 0) {
    // The head must be taken before the clear, which empties the caller's string.
    QString head = text;
    text.clear();
    return head;
  }
  QString head = text.left(at);
  // The extra one removes the separator too, so the next cut starts at the first character after
  // it.
  text.remove(0, at + 1);
  return head;
}

}  // namespace tarvenix
