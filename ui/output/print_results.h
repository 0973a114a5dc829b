// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printing the results list: every line as the list shows it, one under the
// other, one inch in from the left and top edges of the printable area.

#include <QFont>
#include <QPagedPaintDevice>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QStringList>
#include <functional>

namespace tarvenix {

// The title of every print job.
inline constexpr char kPrintJobTitle[] = "Wynik ";

inline constexpr char kPrinterNotValidText[] = "Printer selected is not valid";

// The lines of a text list as it shows them: a line wrapped at the list's
// width gives one entry per screen line. An empty last line (the place after
// a final line break) is not a line of the list.
QStringList ShownLines(const QPlainTextEdit& list);

// The list's font on a device of `dpiY` pixels per inch: the same face, its
// size taken in whole points (13 pixels on a 96 pixels per inch screen are
// 9.75, that is 10 points) and turned into device pixels.
QFont PrinterFont(const QFont& listFont, int dpiY);

// Sets up a printer for a results job: its title, and the page's margins
// set to the printer's own, so that the paint area is the printable area.
void PrepareResultsJob(QPrinter& printer);

// Draws `lines` on `device` as one job (it must not be active yet): the
// first line one inch from the left and top edges of the paint area, each
// next one a tenth of an inch plus the text height further down, and a new
// page when the next line's slot plus one inch would not fit. Throws Error
// when the device cannot be opened; nothing is drawn then.
void PrintLines(const QStringList& lines, const QFont& listFont, QPagedPaintDevice& device);

// The job for `lines` on `printer` (set up by PrepareResultsJob) as a PDF
// document made in memory: the printer's resolution, page layout and title.
QByteArray ResultsPdf(const QStringList& lines, const QFont& listFont, const QPrinter& printer);

// A job handed to a printer: the printer's name, and whether its queue is
// paused, so that it holds the job until it goes on.
struct PrintedJob {
  QString printerName;
  bool queuePaused = false;
  // The printer the run printed on before, when it went away and the job
  // went to the default printer instead; empty otherwise.
  QString replacedPrinter;
};

// The Print command: prints `results` on the default printer, the one the
// first successful lookup of the run found, kept while the system has it;
// once it is gone, the default printer found then takes its place. The job
// is made whole before it is handed over. Throws Error when there is no
// printer to print on (no default printer, or a printing service that does
// not answer: the text, in the window's language, names the kept printer and
// says what to do), when the printer cannot be opened, when its queue
// refuses jobs or did not take this one in full (see cups_queue.h), and when
// the job cannot be made.
PrintedJob PrintResults(const QPlainTextEdit& results);

// Any job the way Print prints the results: on the printer it chooses (and
// keeps), `makeJob` makes the whole job as a PDF document in memory for that
// printer (set up at its high resolution, with its own page layout; the job
// sets its title and margins), and the document goes to the printer's queue.
// Throws as PrintResults does, and whatever `makeJob` throws; nothing is
// printed then.
PrintedJob PrintPdfJob(const std::function<QByteArray(QPrinter&)>& makeJob);

// Lets the next Print look the default printer up again, as the first Print
// of a run does.
void ForgetFoundPrinter();

}  // namespace tarvenix
