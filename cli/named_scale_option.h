// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The named scales on the command line: --scale NAME and --list-scales.

#include <optional>
#include <string>
#include <string_view>

namespace tarvenix::cli {

struct ScaleTexts {
  std::string numerator;
  std::string denominator;
};

// The scale fields' texts for a named scale ("OO" gives 10 and 762), or
// nothing when no scale has that name.
std::optional<ScaleTexts> NamedScaleTexts(std::string_view name);

// The words --scale takes for the named scales: "z, n, n-japan, ...".
std::string NamedScaleWords();

// The table of named scales as --list-scales prints it: a heading, then
// one line per scale with its name, family, ratio, N / D and the word to
// type after --scale.
std::string NamedScaleList();

}  // namespace tarvenix::cli
