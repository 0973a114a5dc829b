// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a PDF file shows, read back with the poppler tools (pdftotext and
// pdftocairo): its title, and per page its size and its lines of text with
// the position of each line's first character.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tarvenix::testing {

// Lengths in points (1/72 inch) from the page's top-left corner.
struct PdfLine {
  QString text;     // the words of the line, one blank between them
  double left;      // the first character's origin
  double baseline;  // the line's baseline
};

struct PdfPage {
  double width = 0;
  double height = 0;
  std::vector<PdfLine> lines;  // top to bottom; lines without visible text leave none
};

struct PdfDocument {
  QString title;
  std::vector<PdfPage> pages;
};

// Whether pdftotext and pdftocairo can be run.
bool PopplerToolsAvailable();

// The document in `path`; nothing when a tool fails on it. Lines are told
// apart by their baselines; words on one baseline make one line.
std::optional<PdfDocument> ReadPdf(const QString& path);

// The texts of the page's lines, top to bottom.
QStringList Texts(const PdfPage& page);

}  // namespace tarvenix::testing
