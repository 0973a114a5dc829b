// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/qt_dialog_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include "lang/languages.h"

namespace tarvenix {

namespace {

// The one translator of Qt's texts, owned by the application.
QTranslator& QtTranslator() {
  static QPointer<QTranslator> translator;
  if (translator.isNull()) translator = new QTranslator(QCoreApplication::instance());
  return *translator;
}

}  // namespace

QString QtCatalogue(LanguageIndex language) { return QString::fromLatin1(Languages.at(language).qtCatalogue); }

// Removing and installing the translator sends every widget a language
// change, on which Qt's own widgets retranslate themselves.
bool UseQtDialogTexts(LanguageIndex language) {
  QTranslator& translator = QtTranslator();
  QCoreApplication::removeTranslator(&translator);
  const QString catalogue = QtCatalogue(language);
  if (catalogue.isEmpty()) return true;
  if (!translator.load(catalogue, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return false;
  return QCoreApplication::installTranslator(&translator);
}

}  // namespace tarvenix
