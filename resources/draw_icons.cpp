// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the window's SVG pictures at the sizes the window shows them and
// writes them out as C++ tables of premultiplied ARGB pixels, so that the
// window shows them without reading any SVG while it starts.
// Usage: draw_icons OUTPUT.cpp (RESOURCE SVG-FILE SIZE[,SIZE...])...

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>
#include <cstdio>

namespace {

struct Drawn {
  QString resource;
  int pixels;
};

QImage Draw(QSvgRenderer& renderer, int pixels) {
  QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  return image;
}

void WritePixels(QTextStream& out, const QImage& image, int index) {
  out << "alignas(4) const std::uint32_t kPixels" << index << "[] = {";
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      out << ((x % 8) == 0 ? "\n    " : " ") << "0x" << QString::number(line[x], 16).rightJustified(8, u'0') << ",";
    }
  }
  out << "\n};\n";
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2 || (argc - 2) % 3 != 0) {
    std::fprintf(stderr, "usage: %s OUTPUT.cpp (RESOURCE SVG-FILE SIZE[,SIZE...])...\n", argv[0]);
    return 2;
  }
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  QTextStream out(&file);
  out << "// Written by resources/draw_icons.cpp from the SVG pictures; do not edit.\n"
         "#include <cstdint>\n\n#include \"widgets/drawn_icons.h\"\n\nnamespace tarvenix {\nnamespace {\n\n";
  QList<Drawn> drawn;
  for (int at = 2; at < argc; at += 3) {
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[at + 1]));
    if (!renderer.isValid()) {
      std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[at + 1]);
      return 1;
    }
    for (const QString& size : QString::fromLocal8Bit(argv[at + 2]).split(u',')) {
      const int pixels = size.toInt();
      WritePixels(out, Draw(renderer, pixels), static_cast<int>(drawn.size()));
      drawn.append({QString::fromLocal8Bit(argv[at]), pixels});
    }
  }
  out << "\nconst DrawnIcon kDrawn[] = {\n";
  for (int i = 0; i < drawn.size(); ++i) {
    out << "    {\"" << drawn[i].resource << "\", " << drawn[i].pixels << ", kPixels" << i << "},\n";
  }
  out << "};\n\n[[maybe_unused]] const bool kRegistered = (RegisterDrawnIcons(kDrawn), true);\n\n}  // namespace\n}  "
         "// namespace tarvenix\n";
  out.flush();
  file.close();
  return file.error() == QFile::NoError ? 0 : 1;
}
