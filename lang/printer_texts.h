// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window says when Print finds no printer to print on, and when the
// printer it kept went away and the job went to the default printer instead,
// in the window's language: which printer, what is wrong, what to do.

#include <QString>

#include "lang/language.h"

namespace tarvenix {

// UTF-8. "%1" is the printer the window printed on before (the one gone or
// out of reach), "%2" the default printer that took its place.
struct PrinterTexts {
  const char* noPrinter;        // no printer was chosen yet, and the system has no default one
  const char* printerGone;      // %1 is gone, and the system has no default printer
  const char* serviceDown;      // no printer was chosen yet, and the printing service does not answer
  const char* serviceDownFor;   // %1 cannot be reached: the printing service does not answer
  const char* printerReplaced;  // the status bar: %1 is gone, the job went to %2
};

// Why Print found no printer.
enum class PrinterProblem {
  kNoPrinter,    // the service answers, but there is no default printer
  kServiceDown,  // the printing service does not answer
};

// The error text for `problem` in `language`. `keptPrinter` is the printer
// the window printed on before (empty when it printed on none yet).
QString PrinterProblemText(LanguageIndex language, PrinterProblem problem, const QString& keptPrinter);

// The status bar's note that `gonePrinter` is gone and the job went to
// `defaultPrinter`, the system's default printer now.
QString PrinterReplacedText(LanguageIndex language, const QString& gonePrinter, const QString& defaultPrinter);

}  // namespace tarvenix
