// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/printer_texts.h"

#include "lang/languages.h"

namespace tarvenix {

namespace {

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

QString PrinterProblemText(LanguageIndex language, PrinterProblem problem, const QString& keptPrinter) {
  const PrinterTexts& texts = TextsOf(language).printer;
  const bool kept = !keptPrinter.isEmpty();
  if (problem == PrinterProblem::kServiceDown) {
    return kept ? Text(texts.serviceDownFor).arg(keptPrinter) : Text(texts.serviceDown);
  }
  return kept ? Text(texts.printerGone).arg(keptPrinter) : Text(texts.noPrinter);
}

QString PrinterReplacedText(LanguageIndex language, const QString& gonePrinter, const QString& defaultPrinter) {
  return Text(TextsOf(language).printer.printerReplaced).arg(gonePrinter, defaultPrinter);
}

}  // namespace tarvenix
