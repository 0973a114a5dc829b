// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The straight strokes a PDF page draws, read back with pdftocairo -svg:
// each stroked segment of a path with its ends and its width, in points from
// the page's top left corner.

#include <QString>
#include <optional>
#include <vector>

namespace tarvenix::testing {

struct PdfStroke {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
  double width = 0;
};

// The strokes of page `pageNumber` (from 1) of the PDF document in `path`,
// in the order the page draws them; nothing when pdftocairo fails on it.
std::optional<std::vector<PdfStroke>> ReadStrokes(const QString& path, int pageNumber);

}  // namespace tarvenix::testing
