// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/print/pdf_strokes.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cmath>

namespace tarvenix::testing {

namespace {

// Turns one PDF page into straight strokes by having pdftocairo write it as SVG and walking the
// path elements. ReadStrokes picks the stroked paths outside definitions, and AddSegments cuts
// each into segments, mapping the ends through the path's own transform. Widths are scaled
// separately, so ends and widths come out in the same unit.
constexpr int kToolTimeoutMs = 60000;

// An SVG transform matrix(a,b,c,d,e,f): x' = a x + c y + e, y' = b x + d y + f.
struct Transform {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  double X(double x, double y) const { return a * x + c * y + e; }
  double Y(double x, double y) const { return b * x + d * y + f; }
  // The root of the determinant is the factor for lengths when both axes scale alike:
  // matrix(2,0,0,2,0,0) gives 2. The absolute value lets a mirrored matrix(1,0,0,-1,0,0) give 1.
  double Scale() const { return std::sqrt(std::abs(a * d - b * c)); }
};

// "matrix(a,b,c,d,e,f)", cairo's only form; anything else is no transform.
Transform TransformOf(QStringView text) {
  static const QRegularExpression matrix(R"(matrix\(([^)]*)\))");
  const QRegularExpressionMatch match = matrix.match(text);
  if (!match.hasMatch()) return {};
  const QStringList numbers = match.captured(1).split(u',');
  if (numbers.size() != 6) return {};
  return {numbers[0].toDouble(), numbers[1].toDouble(), numbers[2].toDouble(),
          numbers[3].toDouble(), numbers[4].toDouble(), numbers[5].toDouble()};
}

// "stroke-width:4.252;" from a style attribute; 0 for a path drawn without one.
double StrokeWidth(QStringView style) {
  static const QRegularExpression width(R"((?:^|;)\s*stroke-width:\s*([-0-9.e]+))");
  const QRegularExpressionMatch match = width.match(style);
  return match.hasMatch() ? match.captured(1).toDouble() : 0;
}

// Every segment of "M x y L x y L x y M ..." (curves and closings end a run).
void AddSegments(QStringView d, const Transform& transform, double width, std::vector<PdfStroke>& strokes) {
  // Collapsing runs of whitespace leaves no empty tokens between numbers; an empty path still
  // gives one, which the loop passes over.
  const QStringList tokens = d.toString().simplified().split(u' ');
  bool started = false;  // a point to draw from
  double fromX = 0;
  double fromY = 0;
  for (qsizetype i = 0; i < tokens.size(); ++i) {
    const QString& command = tokens[i];
    // The bound makes sure both coordinates exist; a command cut short falls to the branch below
    // and ends the run.
    if ((command == u"M" || command == u"L") && i + 2 < tokens.size()) {
      const double x = tokens[i + 1].toDouble();
      const double y = tokens[i + 2].toDouble();
      const double toX = transform.X(x, y);
      const double toY = transform.Y(x, y);
      // Under the identity, "M 0 0 L 10 0 L 10 5" gives (0,0)-(10,0) and (10,0)-(10,5). M only
      // sets the point to draw from.
      if (command == u"L" && started) strokes.push_back({fromX, fromY, toX, toY, width});
      started = true;
      fromX = toX;
      fromY = toY;
      // Skips the two coordinates; the loop's own step then reaches the next command.
      i += 2;
    } else if (!command.isEmpty() && command.front().isLetter()) {
      // The numbers of a curve are then passed over one by one, and the next M or L only sets a
      // new starting point.
      started = false;
    }
  }
}

}  // namespace

std::optional<std::vector<PdfStroke>> ReadStrokes(const QString& path, int pageNumber) {
  QTemporaryDir folder;
  const QString svg = folder.filePath("page.svg");
  const QString page = QString::number(pageNumber);
  QProcess tool;
  tool.start("pdftocairo", {"-svg", "-f", page, "-l", page, path, svg});
  if (!tool.waitForFinished(kToolTimeoutMs) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
    return std::nullopt;
  }
  QFile file(svg);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  std::vector<PdfStroke> strokes;
  QXmlStreamReader reader(&file);
  // Paths inside defs are shapes kept for reuse, not strokes drawn in place. A depth rather than a
  // flag, so leaving a nested defs does not end the outer one.
  int inDefinitions = 0;
  while (!reader.atEnd()) {
    const QXmlStreamReader::TokenType token = reader.readNext();
    if (token == QXmlStreamReader::EndElement && reader.name() == u"defs") --inDefinitions;
    if (token != QXmlStreamReader::StartElement) continue;
    if (reader.name() == u"defs") ++inDefinitions;
    if (reader.name() != u"path" || inDefinitions > 0) continue;
    // Has to outlive style and stroke, which are views into its text.
    const QXmlStreamAttributes attributes = reader.attributes();
    const QStringView style = attributes.value("style");
    const QStringView stroke = attributes.value("stroke");
    // Stroking may be given in the style or as attributes of its own; a path with neither is only
    // filled.
    if (!style.contains(u"stroke-width") && stroke.isEmpty()) continue;
    if (style.contains(u"stroke:none")) continue;
    const Transform transform = TransformOf(attributes.value("transform"));
    const double scale = transform.Scale();
    const double width =
        style.contains(u"stroke-width") ? StrokeWidth(style) : attributes.value("stroke-width").toDouble();
    // AddSegments transforms the ends but takes the width as given, so it is scaled here: width 4
    // at scale 0.5 becomes 2.
    AddSegments(attributes.value("d"), transform, width * scale, strokes);
  }
  if (reader.hasError()) return std::nullopt;
  return strokes;
}

}  // namespace tarvenix::testing
