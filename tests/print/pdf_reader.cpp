// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdf_reader.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <map>

namespace tarvenix::testing {

namespace {

// Rebuilds each page's lines of text from two views of the same PDF: pdftotext supplies the words,
// pdftocairo the glyph origins. Words are grouped by top edge and glyphs by baseline, each list
// running top to bottom, and ReadPdf then pairs the two by index. The pairing holds only while
// both groupings find the same number of lines, so a page where they differ makes the whole read
// give nothing.
constexpr double kSameLine = 0.01;  // points between the baselines of one line
constexpr int kToolTimeoutMs = 60000;

std::optional<QByteArray> RunTool(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForFinished(kToolTimeoutMs) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    return std::nullopt;
  }
  return process.readAllStandardOutput();
}

// Holds the box's left and top edges, not the baseline; the baseline comes from the glyph origins.
struct Word {
  QString text;
  double left;
  double top;
};

struct TextPage {
  double width = 0;
  double height = 0;
  std::vector<Word> words;
};

struct TextDocument {
  QString title;
  std::vector<TextPage> pages;
};

// An attribute that is missing or not a number reads as 0.
double Number(const QXmlStreamAttributes& attributes, const char* name) {
  return attributes.value(QLatin1StringView(name)).toDouble();
}

// pdftotext -bbox: an XHTML page with the title and every word's box.
std::optional<TextDocument> ReadWords(const QString& path) {
  const std::optional<QByteArray> xhtml = RunTool("pdftotext", {"-bbox", path, "-"});
  if (!xhtml) return std::nullopt;
  TextDocument document;
  QXmlStreamReader reader(*xhtml);
  while (!reader.atEnd()) {
    if (reader.readNext() != QXmlStreamReader::StartElement) continue;
    const QStringView name = reader.name();
    if (name == u"title") {
      document.title = reader.readElementText();
    } else if (name == u"page") {
      document.pages.push_back({Number(reader.attributes(), "width"), Number(reader.attributes(), "height"), {}});
    } else if (name == u"word" && !document.pages.empty()) {
      // Taken before readElementText, which moves the reader on to the word's end tag, where these
      // attributes are no longer available.
      const QXmlStreamAttributes box = reader.attributes();
      document.pages.back().words.push_back({reader.readElementText(), Number(box, "xMin"), Number(box, "yMin")});
    }
  }
  // Malformed or cut-off output also ends the loop, so the pages gathered by then are dropped
  // rather than returned as a shorter document.
  if (reader.hasError()) return std::nullopt;
  return document;
}

struct GlyphOrigin {
  double x;
  double y;
};

// pdftocairo -svg draws every character as a glyph placed at its origin.
std::optional<std::vector<GlyphOrigin>> ReadGlyphOrigins(const QString& path, int pageNumber) {
  // Deleted with its contents on return, so the SVG has to be read before then.
  QTemporaryDir folder;
  const QString svg = folder.filePath("page.svg");
  const QString page = QString::number(pageNumber);
  if (!RunTool("pdftocairo", {"-svg", "-f", page, "-l", page, path, svg})) return std::nullopt;
  QFile file(svg);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  // Captures the two coordinates of a placed glyph: x="72" y="90.5" gives the origin (72, 90.5).
  // Static, so the pattern is compiled once for all pages.
  static const QRegularExpression use(R"re(<use xlink:href="#glyph[^"]*" x="([-0-9.e]+)" y="([-0-9.e]+)")re");
  std::vector<GlyphOrigin> origins;
  const QString text = QString::fromUtf8(file.readAll());
  for (const QRegularExpressionMatch& match : use.globalMatch(text)) {
    origins.push_back({match.captured(1).toDouble(), match.captured(2).toDouble()});
  }
  return origins;
}

// The baselines top to bottom, each with its leftmost origin.
std::vector<GlyphOrigin> LineStarts(const std::vector<GlyphOrigin>& origins) {
  // Keyed by baseline, so walking the map goes by rising y, which is down the page.
  std::map<double, double> leftByBaseline;
  for (const GlyphOrigin& origin : origins) {
    // A plain key lookup would split baselines that differ only by rounding. Origins at y 100.000
    // and 100.004 share one entry, which keeps the y seen first.
    auto line = std::find_if(leftByBaseline.begin(), leftByBaseline.end(),
                             [&](const auto& entry) { return std::abs(entry.first - origin.y) < kSameLine; });
    if (line == leftByBaseline.end()) {
      leftByBaseline.emplace(origin.y, origin.x);
    } else {
      line->second = std::min(line->second, origin.x);
    }
  }
  std::vector<GlyphOrigin> starts;
  for (const auto& [baseline, left] : leftByBaseline) starts.push_back({left, baseline});
  return starts;
}

// The words top to bottom, one entry per distinct top edge, left to right.
std::vector<QString> LineTexts(std::vector<Word> words) {
  // Tops closer than kSameLine count as equal and leave the order to the left edge: words at (left
  // 80, top 50) and (left 20, top 50.005) come out with the one at 20 first.
  std::stable_sort(words.begin(), words.end(), [](const Word& a, const Word& b) {
    return std::abs(a.top - b.top) >= kSameLine ? a.top < b.top : a.left < b.left;
  });
  std::vector<QString> texts;
  // Not compared for the first word, since the empty list already starts a line there.
  double top = -1;
  for (const Word& word : words) {
    if (texts.empty() || std::abs(word.top - top) >= kSameLine) {
      texts.push_back(word.text);
      top = word.top;
    } else {
      texts.back() += u' ' + word.text;
    }
  }
  return texts;
}

}  // namespace

bool PopplerToolsAvailable() {
  return !QStandardPaths::findExecutable("pdftotext").isEmpty() &&
         !QStandardPaths::findExecutable("pdftocairo").isEmpty();
}

std::optional<PdfDocument> ReadPdf(const QString& path) {
  const std::optional<TextDocument> words = ReadWords(path);
  if (!words) return std::nullopt;
  PdfDocument document{words->title, {}};
  for (std::size_t i = 0; i < words->pages.size(); ++i) {
    const TextPage& source = words->pages[i];
    // The index counts from 0, pdftocairo's pages from 1; the tool runs once per page.
    const std::optional<std::vector<GlyphOrigin>> origins = ReadGlyphOrigins(path, static_cast<int>(i + 1));
    if (!origins) return std::nullopt;
    const std::vector<QString> texts = LineTexts(source.words);
    const std::vector<GlyphOrigin> starts = LineStarts(*origins);
    // With, say, three texts and four baselines there is no telling which text belongs to which
    // baseline.
    if (texts.size() != starts.size()) return std::nullopt;
    PdfPage page{source.width, source.height, {}};
    for (std::size_t line = 0; line < texts.size(); ++line) {
      page.lines.push_back({texts[line], starts[line].x, starts[line].y});
    }
    document.pages.push_back(std::move(page));
  }
  return document;
}

QStringList Texts(const PdfPage& page) {
  QStringList texts;
  for (const PdfLine& line : page.lines) texts << line.text;
  return texts;
}

}  // namespace tarvenix::testing
