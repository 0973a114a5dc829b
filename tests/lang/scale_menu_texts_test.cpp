// SPDX-License-Identifier: GPL-3.0-or-later
// The named scales' entries of the Scale menu in each language: every scale
// has a name of the language's own with a menu letter no other entry of its
// submenu has, and its ratio written with the language's decimal sign after
// a tab, where Qt's menus line the ratios up.

#include <gtest/gtest.h>

#include <QKeySequence>
#include <QLocale>
#include <QRegularExpression>
#include <QString>
#include <map>
#include <stdexcept>
#include <string>

#include "core/named_scales.h"
#include "lang/languages.h"
#include "lang/scale_menu_texts.h"

namespace tarvenix::testing {
namespace {

const NamedScale& Scale(std::string_view name) {
  const NamedScale* scale = NamedScaleByName(name);
  if (scale == nullptr) throw std::invalid_argument(std::string(name));
  return *scale;
}

// The letters a caption marks with "&" ("&&" is a literal "&").
QString MarkedLetters(const QString& caption) {
  QString letters;
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != u'&') continue;
    if (caption[i + 1] != u'&') letters += caption[i + 1].toUpper();
    ++i;
  }
  return letters;
}

TEST(ScaleMenuTextsTest, EveryEntryHasALetterOfItsOwnInItsSubmenuInEveryLanguage) {
  for (const Language& language : Languages) {
    std::map<std::pair<ScaleFamily, QChar>, std::string> taken;
    for (const NamedScale& scale : NamedScales) {
      const QString caption = ScaleItemCaption(scale, language.index);
      const QString name = caption.section(u'\t', 0, 0);
      const QString letters = MarkedLetters(name);
      ASSERT_EQ(letters.size(), 1) << language.name << ": " << scale.name << " shows \"" << caption.toStdString()
                                   << "\", which marks " << letters.size() << " menu letters";
      EXPECT_TRUE(letters[0].isLetterOrNumber()) << language.name << ": " << caption.toStdString();
      // Qt's menus pick the entry by the same letter.
      const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
      ASSERT_EQ(mnemonic.count(), 1) << caption.toStdString();
      EXPECT_EQ(mnemonic[0].key(), letters[0].unicode()) << caption.toStdString();
      const auto [at, added] = taken.try_emplace({scale.family, letters[0]}, std::string(scale.name));
      EXPECT_TRUE(added) << language.name << ": " << scale.name << " and " << at->second << " share the letter "
                         << QString(letters[0]).toStdString();
    }
  }
}

// Each caption is the language's name, a tab and the ratio; Qt's menus show
// the part after the tab as a column of its own.
TEST(ScaleMenuTextsTest, ShowTheLanguagesNamesAndRatiosInAColumnOfTheirOwn) {
  struct Case {
    LanguageIndex language;
    std::string_view scale;
    const char* caption;
  };
  for (const Case& c : {
           Case{kEnglish, "H0", "&H0\t1:87"},
           Case{kEnglish, "OO", "&OO\t1:76.2"},
           Case{kEnglish, "N (Japan)", "N (&Japan)\t1:150"},
           Case{kEnglish, "1:72", "&H\t1:72"},
           Case{kEnglish, "1:1250", "&P\t1:1250"},
           Case{kGerman, "Gauge 1", "Spur &1\t1:32"},
           Case{kGerman, "O (Europe)", "Spur 0 (&Europa)\t1:45"},
           Case{kGerman, "O (Britain)", "Spur 0 (Großb&ritannien)\t1:43,543"},
           Case{kGerman, "N (Britain)", "Spur N (Groß&britannien)\t1:148"},
           Case{kGerman, "H0 (3.5 mm/ft)", "H0 (&3,5 mm/Fuß)\t1:87,086"},
           Case{kGerman, "G", "Spur &G\t1:22,5"},
           Case{kGerman, "1:144", "&J\t1:144"},
           Case{kPolish, "N (Japan)", "Skala N (&Japonia)\t1:150"},
           Case{kPolish, "O (America)", "Skala 0 (&Ameryka)\t1:48"},
           Case{kPolish, "Gauge 1", "Skala &1\t1:32"},
           Case{kPolish, "OO", "Skala &00\t1:76,2"},
       }) {
    EXPECT_EQ(ScaleItemCaption(Scale(c.scale), c.language), QString::fromUtf8(c.caption))
        << Languages.at(c.language).name << ": " << c.scale;
  }
}

TEST(ScaleMenuTextsTest, RatiosAndNamesUseTheLanguagesDecimalSign) {
  for (const Language& language : Languages) {
    const QLocale locale(QString::fromLatin1(language.texts->numberLocale));
    const QString sign = locale.decimalPoint();
    const QString other = sign == u'.' ? QStringLiteral(",") : QStringLiteral(".");
    // A digit, the other decimal sign and a digit: "3.5" where "3,5" is written.
    const QRegularExpression foreignDecimal(QStringLiteral("\\d") + QRegularExpression::escape(other) +
                                            QStringLiteral("\\d"));
    for (const NamedScale& scale : NamedScales) {
      const QString caption = ScaleItemCaption(scale, language.index);
      const QString ratio = caption.section(u'\t', 1);
      const QString written = QString::fromUtf8(scale.ratio);
      EXPECT_EQ(ratio, QString(written).replace(u'.', sign)) << language.name << ": " << scale.name;
      EXPECT_EQ(ratio.contains(sign), written.contains(u'.')) << language.name << ": " << ratio.toStdString();
      EXPECT_FALSE(caption.contains(foreignDecimal)) << language.name << ": " << caption.toStdString();
    }
  }
  EXPECT_EQ(QLocale(QString::fromLatin1(TextsOf(kGerman).numberLocale)).decimalPoint(), ",");
  EXPECT_EQ(QLocale(QString::fromLatin1(TextsOf(kPolish).numberLocale)).decimalPoint(), ",");
}

// German and Polish names are their own: no English word in them.
TEST(ScaleMenuTextsTest, GermanAndPolishNamesHaveNoEnglishWords) {
  for (const LanguageIndex language : {kGerman, kPolish}) {
    for (const NamedScale& scale : NamedScales) {
      const QString caption = ScaleItemCaption(scale, language);
      for (const char* english : {"Britain", "America", "Europe", "Gauge", "mm/ft"}) {
        EXPECT_FALSE(caption.contains(QLatin1String(english)))
            << Languages.at(language).name << ": " << caption.toStdString();
      }
    }
  }
}

// A row is found by the scale's name, whatever its place, and by any name of
// the scale; a missing row is none.
TEST(ScaleMenuTextsTest, RowsAreFoundByTheScalesName) {
  const ScaleEntryText rows[] = {{"OO", "Spur &00"}, {"H0", "&H0"}};
  ScaleMenuTexts texts{};
  texts.scales = rows;
  ASSERT_NE(ScaleEntryOf(texts, Scale("h0")), nullptr);
  EXPECT_EQ(ScaleEntryOf(texts, Scale("HO"))->name, "&H0");
  EXPECT_EQ(ScaleEntryOf(texts, Scale("4mm"))->name, "Spur &00");
  EXPECT_EQ(ScaleEntryOf(texts, Scale("Gauge 1")), nullptr);
}

}  // namespace
}  // namespace tarvenix::testing
