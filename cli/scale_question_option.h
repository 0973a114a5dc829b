// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scale questions on the command line, answered one line each:
//   --find-scale FULL MEASURED [FULL MEASURED ...]
//   --speed --scale S DISTANCE TIME
//   --time-for SPEED --scale S DISTANCE
//   --froude --scale S SPEED
//   --scale-distance --scale S FULL
//   --rescale FROM TO
// with --values-only for the bare numbers.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvenix::cli {

// Nothing when the command line asks none of the questions; else the exit
// status once the answer (or a usage error naming the argument) is written.
std::optional<int> AnswerScaleQuestion(const std::vector<std::string>& args);

// The questions' options and the settings only they take ("--find-scale",
// ..., "--marks", "--to"), as written.
std::vector<std::string_view> ScaleQuestionOptionNames();

// The questions' part of --help, each with its example.
std::string ScaleQuestionUsage();

}  // namespace tarvenix::cli
