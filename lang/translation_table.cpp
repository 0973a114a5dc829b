// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/translation_table.h"

#include <span>
#include <string_view>

#include "lang/languages.h"
#include "widgets/component_names.h"

namespace tarvenix {

namespace {

using namespace component_name;

// The property an entry sets, by its kind letter.
constexpr char kCaption = 'C';
// In the layouts below this kind goes to the two scale fields, and both entries carry the same "1"
// in every language.
constexpr char kText = 'T';
// The toolbar buttons need this kind for their translated words, because their caption entries
// hold just the component's own name.
constexpr char kHint = 'H';
constexpr char kFilter = 'F';

// The save dialog's filter, which every menu entry also carries.
constexpr std::string_view kFilterText = "*.txt|*.txt";

// One entry of a row: its kind and component, and its value: the language's
// own text, or one value the same in every language.
struct EntryLayout {
  // Has to be one of the four letters above: Translator compares it with its own table and sets
  // nothing for another letter.
  char kind;
  // Must not contain "=", since the translator ends the name at the first one it meets. The view
  // doesn't own its characters, so it has to refer to text that lives as long as the layout
  // tables.
  std::string_view component;
  // Points to a field of WindowTexts rather than to a text, so one layout serves every language.
  // Null means the value is in `same`.
  std::string_view WindowTexts::*own;
  // Read only when `own` is null; Own leaves it empty.
  std::string_view same;
};

// The text isn't looked up here. AppendEntries applies the member pointer to the WindowTexts of
// the language whose row it builds.
constexpr EntryLayout Own(char kind, std::string_view component, std::string_view WindowTexts::*text) {
  return {kind, component, text, {}};
}

// The null member pointer is what tells AppendEntries to take the fixed value.
constexpr EntryLayout Same(char kind, std::string_view component, std::string_view value) {
  return {kind, component, nullptr, value};
}

// A toolbar's or button's caption, which is its own name in every language.
constexpr EntryLayout OwnName(std::string_view component) { return Same(kCaption, component, component); }

// The filter entry of a component.
constexpr EntryLayout Filter(std::string_view component) { return Same(kFilter, component, kFilterText); }

// The entries after the caption, up to the Language menu's items.
constexpr EntryLayout kLeadingEntries[] = {
    OwnName(kBannerPanel),
    Own(kCaption, kValuesGroup, &WindowTexts::valuesGroup),
    Own(kCaption, kInputUnitGroup, &WindowTexts::inputGroup),
    Own(kCaption, kInputUnitLabel, &WindowTexts::inputUnitLabel),
    Own(kCaption, kOutputUnitGroup, &WindowTexts::outputGroup),
    Own(kCaption, kOutputUnitLabel, &WindowTexts::outputUnitLabel),
    Own(kCaption, kScaleGroup, &WindowTexts::scaleGroup),
    Own(kCaption, kScaleLabel, &WindowTexts::scaleExample),
    Same(kCaption, kScaleSlash, "/"),
    Same(kText, kNumeratorField, "1"),
    Same(kText, kDenominatorField, "1"),
    OwnName(kToolBar),
    OwnName(kNewValuesButton),
    Own(kHint, kNewValuesButton, &WindowTexts::newValuesButtonHint),
    OwnName(kSeparatorAfterNewValues),
    OwnName(kCalculateButton),
    Own(kHint, kCalculateButton, &WindowTexts::calculateButtonHint),
    OwnName(kSeparatorAfterCalculate),
    OwnName(kPrintButton),
    Own(kHint, kPrintButton, &WindowTexts::printButtonHint),
    OwnName(kSaveButton),
    Own(kHint, kSaveButton, &WindowTexts::saveButtonHint),
    OwnName(kSeparatorBeforeClear),
    OwnName(kClearButton),
    Own(kHint, kClearButton, &WindowTexts::clearButtonHint),
    Filter(kSaveDialog),
    Filter(kMenuBar),
    Own(kCaption, kOptionsMenu, &WindowTexts::optionsMenu),
    Filter(kOptionsMenu),
    Own(kCaption, kNewValuesItem, &WindowTexts::newValuesItem),
    Own(kHint, kNewValuesItem, &WindowTexts::newValuesItemHint),
    Filter(kNewValuesItem),
    Own(kCaption, kCalculateItem, &WindowTexts::calculateItem),
    Own(kHint, kCalculateItem, &WindowTexts::calculateItemHint),
    Filter(kCalculateItem),
    Own(kCaption, kPrintItem, &WindowTexts::printItem),
    Own(kHint, kPrintItem, &WindowTexts::printItemHint),
    Filter(kPrintItem),
    Own(kCaption, kSaveItem, &WindowTexts::saveItem),
    Own(kHint, kSaveItem, &WindowTexts::saveItemHint),
    Filter(kSaveItem),
    Own(kCaption, kClearItem, &WindowTexts::clearItem),
    Own(kHint, kClearItem, &WindowTexts::clearItemHint),
    Filter(kClearItem),
    Own(kCaption, kLanguageMenu, &WindowTexts::languageMenu),
    Filter(kLanguageMenu),
};

// The entries after the Language menu's items.
constexpr EntryLayout kClosingEntries[] = {
    Own(kCaption, kAboutItem, &WindowTexts::aboutItem),
    Filter(kAboutItem),
};

// Builds the form that Translator::applyEntry takes apart again, so the two separators and their
// order must match there. Kind C, component X and value Y give "C:X=Y". The value may itself
// contain ":" or "=", because the translator cuts only at the first of each.
std::string Entry(char kind, std::string_view component, std::string_view value) {
  // The braces choose the list of characters, giving the two characters "C:" for a caption.
  // Parentheses would choose the count-and-character constructor and yield 67 colons, 67 being the
  // code of 'C'.
  std::string entry{kind, ':'};
  entry.append(component).append("=").append(value);
  return entry;
}

// Adds to the end of the row in layout order and leaves what is already there, so MakeRow can call
// it once before and once after the language items.
void AppendEntries(std::span<const EntryLayout> layout, const WindowTexts& texts, std::vector<std::string>& row) {
  for (const EntryLayout& entry : layout) {
    // A null member pointer tests false and selects the fixed value. Otherwise `texts.*entry.own`
    // reads the chosen field from this language's texts, `entry.own` being evaluated first.
    row.push_back(Entry(entry.kind, entry.component, entry.own ? texts.*entry.own : entry.same));
  }
}

// Assembles a row in the order the header promises: caption, leading entries, language items,
// closing entries. Only the position of the caption matters to Translator::applyLanguage, which
// handles element 0 apart from the rest.
std::vector<std::string> MakeRow(const WindowTexts& texts) {
  // The caption goes in bare, without kind or component name, because it becomes the window title
  // directly and is never split.
  std::vector<std::string> row{std::string(texts.caption)};
  AppendEntries(kLeadingEntries, texts, row);
  // Runs over all languages whichever one the row is for, so the language items read the same in
  // every row. A language added to Languages gets its two entries in each row from here.
  for (const Language& item : Languages) {
    row.push_back(Entry(kCaption, item.menuItem, item.name));
    row.push_back(Entry(kFilter, item.menuItem, kFilterText));
  }
  AppendEntries(kClosingEntries, texts, row);
  return row;
}

// Builds all rows on the first call and returns the same table afterwards. Being a local static,
// it is built once even if threads race for the first call, and code that runs during static
// initialization can already use it. Later calls never change it, so references into it stay good
// while the program runs.
const std::vector<std::vector<std::string>>& Rows() {
  static const std::vector<std::vector<std::string>> rows = [] {
    std::vector<std::vector<std::string>> made;
    // Rows follow the order of Languages, so a language's position there is its index in the
    // table. Each `texts` pointer is dereferenced here and must not be null.
    for (const Language& language : Languages) made.push_back(MakeRow(language.texts->window));
    return made;
  }();
  return rows;
}

}  // namespace

// Has no data of its own: both methods read the table in Rows(), so creating this object builds no
// rows. The extern declaration in the header gives the constant external linkage; without it, a
// const at namespace scope would be local to this source.
const TranslationRows TranslationTable;

// The bounds-checked vector access throws std::out_of_range for an index past the last language.
// The reference returned points into the shared table, so callers need no copy.
const std::vector<std::string>& TranslationRows::at(LanguageIndex language) const { return Rows().at(language); }

// Equals the number of languages, as Rows() makes one row for each. The first call may build the
// table.
std::size_t TranslationRows::size() const { return Rows().size(); }

}  // namespace tarvenix
