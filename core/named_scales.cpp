// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/named_scales.h"

#include "core/ascii.h"

namespace tarvenix {

// Ratios as the model railway standards give them: NEM 010 (Z, N, TT, H0,
// S, 0, I, IIm), the NMRA's scale table (HO at 3.5 mm to the foot, O at a
// quarter inch to the foot, S at 3/16 inch to the foot) and the British
// scales defined in millimetres to the foot (OO 4 mm, O 7 mm; British N at
// 2.0625 mm, called 1:148). A foot is 304.8 mm, so x mm to the foot is
// 10x / 3048.
namespace {

constexpr auto kNamedScaleRows = std::to_array<NamedScale>({
    {"Z", "z", ScaleFamily::kRailway, "1:220", 1, 220, {}},
    {"N", "n", ScaleFamily::kRailway, "1:160", 1, 160, {}},
    {"N (Japan)", "n-japan", ScaleFamily::kRailway, "1:150", 1, 150, {"N (JP)"}},
    {"N (Britain)", "n-britain", ScaleFamily::kRailway, "1:148", 1, 148, {"N (UK)", "N (GB)"}},
    {"TT", "tt", ScaleFamily::kRailway, "1:120", 1, 120, {}},
    {"H0", "h0", ScaleFamily::kRailway, "1:87", 1, 87, {"HO"}},
    {"H0 (3.5 mm/ft)",
     "h0-3.5mm",
     ScaleFamily::kRailway,
     "1:87.086",
     35,
     3048,
     {"HO (3.5 mm/ft)", "HO 3.5mm", "H0, 3.5 mm to the foot", "HO (NMRA)"}},
    {"OO", "oo", ScaleFamily::kRailway, "1:76.2", 10, 762, {"00", "OO, 4 mm to the foot", "4mm"}},
    {"S", "s", ScaleFamily::kRailway, "1:64", 1, 64, {}},
    {"O (America)", "o-america", ScaleFamily::kRailway, "1:48", 1, 48, {"O (US)", "O (NMRA)"}},
    {"O (Europe)", "o-europe", ScaleFamily::kRailway, "1:45", 1, 45, {"0", "O (NEM)"}},
    {"O (Britain)", "o-britain", ScaleFamily::kRailway, "1:43.543", 70, 3048, {"O (UK)", "O, 7 mm to the foot", "7mm"}},
    {"Gauge 1", "gauge-1", ScaleFamily::kRailway, "1:32", 1, 32, {"Gauge I", "I"}},
    {"G", "g", ScaleFamily::kRailway, "1:22.5", 2, 45, {"IIm"}},
    {"1:6", "1:6", ScaleFamily::kKitsAndFigures, "1:6", 1, 6, {}},
    {"1:12", "1:12", ScaleFamily::kKitsAndFigures, "1:12", 1, 12, {}},
    {"1:16", "1:16", ScaleFamily::kKitsAndFigures, "1:16", 1, 16, {}},
    {"1:24", "1:24", ScaleFamily::kKitsAndFigures, "1:24", 1, 24, {}},
    {"1:32", "1:32", ScaleFamily::kKitsAndFigures, "1:32", 1, 32, {}},
    {"1:35", "1:35", ScaleFamily::kKitsAndFigures, "1:35", 1, 35, {}},
    {"1:48", "1:48", ScaleFamily::kKitsAndFigures, "1:48", 1, 48, {}},
    {"1:72", "1:72", ScaleFamily::kKitsAndFigures, "1:72", 1, 72, {}},
    {"1:96", "1:96", ScaleFamily::kKitsAndFigures, "1:96", 1, 96, {}},
    {"1:144", "1:144", ScaleFamily::kKitsAndFigures, "1:144", 1, 144, {}},
    {"1:192", "1:192", ScaleFamily::kKitsAndFigures, "1:192", 1, 192, {}},
    {"1:200", "1:200", ScaleFamily::kKitsAndFigures, "1:200", 1, 200, {}},
    {"1:350", "1:350", ScaleFamily::kKitsAndFigures, "1:350", 1, 350, {}},
    {"1:400", "1:400", ScaleFamily::kKitsAndFigures, "1:400", 1, 400, {}},
    {"1:700", "1:700", ScaleFamily::kKitsAndFigures, "1:700", 1, 700, {}},
    {"1:1250", "1:1250", ScaleFamily::kKitsAndFigures, "1:1250", 1, 1250, {}},
});

}  // namespace

constinit const std::span<const NamedScale> NamedScales = kNamedScaleRows;

namespace {

constexpr std::string_view kLeftOut = " ()-_,";

// Whether `name` has `key` as its key, read in place: a language's Scale
// menu rows are looked up for every scale, too often to make a key each time.
bool HasKey(std::string_view name, std::string_view key) {
  std::size_t at = 0;
  for (const char c : name) {
    if (kLeftOut.find(c) != std::string_view::npos) continue;
    if (at == key.size() || key[at] != Lower(c)) return false;
    ++at;
  }
  return at == key.size();
}

bool Matches(const NamedScale& scale, std::string_view key) {
  if (HasKey(scale.name, key) || HasKey(scale.word, key)) return true;
  for (const std::string_view alias : scale.aliases) {
    if (!alias.empty() && HasKey(alias, key)) return true;
  }
  return false;
}

}  // namespace

std::string ScaleNameKey(std::string_view name) {
  std::string key;
  for (const char c : name) {
    if (kLeftOut.find(c) == std::string_view::npos) key += Lower(c);
  }
  return key;
}

const NamedScale* NamedScaleByName(std::string_view name) {
  const std::string key = ScaleNameKey(name);
  if (key.empty()) return nullptr;
  for (const NamedScale& scale : NamedScales) {
    if (Matches(scale, key)) return &scale;
  }
  return nullptr;
}

}  // namespace tarvenix
