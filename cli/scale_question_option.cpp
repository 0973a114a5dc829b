// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/scale_question_option.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
#include <span>
#include <string_view>

#include "cli/named_scale_option.h"
#include "cli/options.h"
#include "cli/scale_rule_option.h"
#include "cli/tool_run.h"
#include "core/error.h"
#include "core/extended.h"
#include "core/units.h"
#include "notation/scale_answers.h"
#include "notation/scale_questions.h"
#include "notation/scale_rule.h"
#include "notation/scale_text.h"

namespace tarvenix::cli {

namespace {

using notation::FullDistance;
using notation::Length;
using notation::LengthPair;
using notation::ScaleRatio;

// Selects the branch of Answer that works a question out. The arguments reach it from
// AnswerScaleQuestion by way of Split, which finds the row in kQuestions. The area, volume and
// weight options share kScaleMeasure and differ only in the row's measure name; kNone stands in no
// row.
enum class Question : std::uint8_t {
  kNone,
  kFindScale,
  kSpeed,
  kTimeFor,
  kFroude,
  kScaleDistance,
  kRescale,
  kScaleMeasure,
  kScaleRule
};

// One question: its option, whether the option takes the speed as its value,
// whether it needs --scale, the arguments after it, and for an area, volume
// or weight its measure's name.
struct QuestionRow {
  std::string_view option;
  Question question;
  bool takesValue;
  bool needsScale;
  std::string_view arguments;  // as the usage error shows them
  // Answer looks this up with MeasureByName and dereferences the result, so the text must be a
  // name known there.
  std::string_view measure = {};
};

// A row added here reaches ScaleQuestionOptionNames by itself, but it needs a branch in Answer,
// and one in ArgumentCountFits unless it takes exactly one argument.
constexpr auto kQuestions = std::to_array<QuestionRow>({
    {"--find-scale", Question::kFindScale, false, false, "FULL MEASURED [FULL MEASURED ...]"},
    {"--speed", Question::kSpeed, false, true, "--scale S DISTANCE TIME"},
    {"--time-for", Question::kTimeFor, true, true, "SPEED --scale S DISTANCE"},
    {"--froude", Question::kFroude, false, true, "--scale S SPEED"},
    {"--scale-distance", Question::kScaleDistance, false, true, "--scale S FULL"},
    {"--rescale", Question::kRescale, false, false, "FROM TO"},
    {"--scale-area", Question::kScaleMeasure, false, true, "--scale S AREA [AREA ...]", "area"},
    {"--scale-volume", Question::kScaleMeasure, false, true, "--scale S VOLUME [VOLUME ...]", "volume"},
    {"--scale-weight", Question::kScaleMeasure, false, true, "--scale S WEIGHT [WEIGHT ...]", "weight"},
    {"--scale-rule", Question::kScaleRule, false, true, "--scale S [--scale S ...]"},
});

// The options that belong to one question only: the question they belong to.
struct QuestionSetting {
  std::string_view option;
  bool takesValue;
  Question question;
};

// Split accepts these beside whatever question is asked; whether setting and question belong
// together is decided in Answer.
constexpr auto kSettings = std::to_array<QuestionSetting>({
    {"--to", true, Question::kScaleMeasure},
    {"--reverse", false, Question::kScaleMeasure},
    {"--marks", true, Question::kScaleRule},
    {"--length", true, Question::kScaleRule},
    {"--row-length", true, Question::kScaleRule},
    {"--output", true, Question::kScaleRule},
});

const QuestionSetting* SettingOption(std::string_view arg) {
  // Only the part before "=" is compared, so "--marks=ft" finds "--marks". Without "=" find gives
  // npos and substr keeps the whole argument.
  const std::string_view name = arg.substr(0, arg.find('='));
  for (const QuestionSetting& row : kSettings) {
    if (row.option == name) return &row;
  }
  return nullptr;
}

// The result points into the constant table and stays valid for the whole run; null means the
// argument is no question. Names must match in full, so prefixes have to go through Spelled first.
const QuestionRow* QuestionOption(std::string_view arg) {
  const std::string_view name = arg.substr(0, arg.find('='));
  for (const QuestionRow& row : kQuestions) {
    if (row.option == name) return &row;
  }
  return nullptr;
}

// A usage problem: the message, naming the argument.
struct Problem {
  std::string text;
};

// A long option as its full name: "--resc" and "--resc=..." as "--rescale"
// and "--rescale=...", when the prefix names one option of the tool alone
// (its conversions' options too, so "--fro" is ambiguous: --from, --froude);
// any other argument as it is. An ambiguous prefix is a problem.
std::string Spelled(const std::string& arg, std::optional<Problem>& problem) {
  // The length test keeps "--" out, which would otherwise count as a prefix of every long option.
  if (!arg.starts_with("--") || arg.size() < 3) return arg;
  const std::size_t equals = arg.find('=');
  const std::string written = arg.substr(0, equals);
  const std::vector<std::string_view> names = ToolOptionNames();
  // A full name is accepted before prefixes are counted; otherwise an option whose name also
  // begins a longer one would be called ambiguous.
  if (std::find(names.begin(), names.end(), written) != names.end()) return arg;
  std::vector<std::string_view> candidates;
  std::copy_if(names.begin(), names.end(), std::back_inserter(candidates),
               [&](std::string_view name) { return name.starts_with(written); });
  if (candidates.size() == 1)
    return std::string(candidates.front()) + (equals == std::string::npos ? "" : arg.substr(equals));
  // With no candidate at all the argument goes back unchanged and without a problem, leaving it to
  // the caller to accept or refuse it.
  if (candidates.size() > 1 && !problem) {
    std::string listed;
    for (const std::string_view name : candidates) listed += (listed.empty() ? "" : ", ") + std::string(name);
    problem = Problem{"option " + written + " is ambiguous (" + listed + ")"};
  }
  return arg;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The command line taken apart: the question, its value, --scale, --values-only
// and the other arguments in order.
struct QuestionLine {
  const QuestionRow* row = nullptr;
  std::optional<std::string> value;
  std::vector<std::string> scales;
  bool valuesOnly = false;
  bool decimalComma = false;  // read and write a decimal comma
  std::vector<std::string> arguments;
  // The settings given (--to, --reverse, --marks ...), by option; a setting
  // without a value holds "".
  std::vector<std::pair<const QuestionSetting*, std::string>> settings;

  // If a setting is given twice, the first one counts. Since a setting without a value holds "",
  // its presence is tested with has_value() and not by its text. The `row` in the loop is the
  // setting's row and hides the member of that name.
  std::optional<std::string> Setting(std::string_view option) const {
    for (const auto& [row, value] : settings) {
      if (row->option == option) return value;
    }
    return std::nullopt;
  }
};

// Goes through the arguments once, from left to right, and stops at the first problem, when `line`
// may be partly filled. Scales and measured values stay text here; Answer turns them into numbers.
std::optional<Problem> Split(const std::vector<std::string>& args, QuestionLine& line) {
  // Set by "--"; from then on each argument is taken literally, with no prefix completed and a
  // leading "-" allowed.
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::optional<Problem> ambiguity;
    const std::string arg = optionsEnded ? args[i] : Spelled(args[i], ambiguity);
    if (ambiguity) return ambiguity;
    // A lone "-" and a dash before a digit, point or space are not options. "-5 mm" therefore goes
    // to its reader as a value, which can judge the sign, and is not refused as an unknown option.
    // The size test comes first because arg[1] is read after it.
    const bool looksLikeOption = !optionsEnded && arg.size() > 1 && arg[0] == '-' &&
                                 !(arg[1] >= '0' && arg[1] <= '9') && arg[1] != '.' && arg[1] != ' ';
    if (!looksLikeOption) {
      line.arguments.push_back(arg);
      continue;
    }
    // The value of an option: after "=", or the next argument.
    const auto valueOf = [&](std::size_t glued) -> std::optional<std::string> {
      // `glued` is the position where a value attached to the option begins: 2 in "-sh0" gives
      // "h0". A position at the end of the argument means that nothing is attached.
      if (glued < arg.size()) return arg.substr(glued);
      if (i + 1 >= args.size()) return std::nullopt;
      // The increment also moves the outer loop past the value, so it is not looked at again as an
      // option or a plain argument.
      return args[++i];
    };
    if (arg == "--") {
      optionsEnded = true;
    } else if (const QuestionRow* row = QuestionOption(arg)) {
      // Naming the same question twice is refused as well.
      if (line.row != nullptr) {
        return Problem{std::string(line.row->option) + " and " + std::string(row->option) + ": one question at a time"};
      }
      line.row = row;
      if (row->takesValue) {
        // In "--time-for=80 km/h" the "=" is at position 10, so the value starts at 11. Without
        // "=" the position is the end of the argument, and valueOf takes the next one.
        line.value = valueOf(arg.find('=') == std::string::npos ? arg.size() : arg.find('=') + 1);
        if (!line.value) return Problem{std::string(row->option) + " needs a value: " + std::string(row->arguments)};
      } else if (arg.find('=') != std::string::npos) {
        return Problem{std::string(row->option) + " takes no value after \"=\""};
      }
    } else if (arg == "--values-only") {
      line.valuesOnly = true;
    } else if (arg == "--decimal-comma") {
      line.decimalComma = true;
    } else if (arg == "-s" || arg.starts_with("--scale=") || arg == "--scale" ||
               (arg.starts_with("-s") && arg.size() > 2)) {
      // "--scale=1:72" has its value at 8 and "-s1:72" at 2. For "-s" and "--scale" the position
      // equals the length, so the next argument is the value.
      const std::size_t glued = arg.starts_with("--scale=") ? 8 : (arg.starts_with("-s") ? 2 : arg.size());
      const auto scale = valueOf(glued);
      if (!scale) return Problem{"--scale needs a value"};
      line.scales.push_back(*scale);
    } else if (const QuestionSetting* setting = SettingOption(arg == "-o" ? "--output" : arg)) {
      std::optional<std::string> value = "";
      if (setting->takesValue) {
        value =
            valueOf(arg == "-o" ? arg.size() : (arg.find('=') == std::string::npos ? arg.size() : arg.find('=') + 1));
        if (!value) return Problem{std::string(setting->option) + " needs a value"};
      } else if (arg.find('=') != std::string::npos) {
        return Problem{std::string(setting->option) + " takes no value after \"=\""};
      }
      // `value` holds something in every case here: either the text that was read or the "" of a
      // setting without a value.
      line.settings.emplace_back(setting, *value);
    } else if (arg.starts_with("-o") && arg.size() > 2) {
      line.settings.emplace_back(SettingOption("--output"), arg.substr(2));
    } else {
      return Problem{Quoted(arg) +
                     " is not an option of the scale questions (--scale, --values-only, --decimal-comma, " +
                     "--to, --reverse, --marks, --length, --row-length, --output)"};
    }
  }
  return std::nullopt;
}

// The result always holds a code, because an empty optional would tell AnswerScaleQuestion's
// caller that no question was asked.
std::optional<int> Fail(const Problem& problem) {
  Report(problem.text + "\nTry 'tarvenix-calc --help'.");
  return kExitUsage;
}

// Infinity would pass the comparison alone, so it is excluded separately; this keeps an endless
// number out of the arithmetic.
bool Positive(Extended x) { return x > Extended(0) && !Examine(x).Infinite(); }
bool NotNegative(Extended x) { return x >= Extended(0) && !Examine(x).Infinite(); }

// Looking for "a" alone is enough for the measures named in kQuestions: "an area", but "a volume"
// and "a weight". The noun must not be empty, as its first character is read.
std::string Article(std::string_view noun) { return (noun.front() == 'a' ? "an " : "a ") + std::string(noun); }

std::string UnitNames(const notation::Measure& measure) {
  std::string names;
  for (const notation::MeasureUnit& unit : measure.units) {
    names += (names.empty() ? "" : ", ") + std::string(unit.abbreviation);
  }
  return names;
}

std::string LengthForms() { return " (a number and its unit: \"92.5 mm\", \"66 ft\", \"5' 6\\\"\")"; }

// The readers of the arguments: each sets its value or names the argument.
class Arguments {
 public:
  Arguments(const QuestionRow& row, bool decimalComma) : row_(row), decimalComma_(decimalComma) {}

  std::optional<Problem> problem;

  // Plan lengths for --find-scale must be above zero, since a ratio is formed from them; a
  // distance to be travelled may be zero.
  Length LengthOf(const std::string& text, bool mustBePositive) {
    const auto length = notation::ReadLength(text, decimalComma_);
    if (!length) {
      Complain(Quoted(text) + " is not a length with its unit" + LengthForms());
    } else if (mustBePositive ? !Positive(length->value) : !NotNegative(length->value)) {
      Complain(Quoted(text) + (mustBePositive ? " must be above zero" : " must not be negative"));
    }
    return length.value_or(Length{});
  }

  // Zero is refused because a speed is a distance divided by this time.
  notation::Quantity<notation::TimeUnit> TimeOf(const std::string& text) {
    const auto time = notation::ReadTime(text, decimalComma_);
    if (!time) {
      Complain(Quoted(text) + " is not a time with its unit (s, min, h: \"6 s\", \"1.5 min\")");
    } else if (!Positive(time->value)) {
      Complain(Quoted(text) + " must be above zero");
    }
    // The substitute carries a real unit, so its unit pointer is not null even when the text could
    // not be read.
    return time.value_or(notation::Quantity<notation::TimeUnit>{Extended(1), &notation::kTimeUnits[0]});
  }

  // --time-for asks for a speed above zero, as the time comes from dividing by it; --froude
  // accepts zero.
  notation::Quantity<notation::SpeedUnit> SpeedOf(const std::string& text, bool mustBePositive) {
    const auto speed = notation::ReadSpeed(text, decimalComma_);
    if (!speed) {
      Complain(Quoted(text) + " is not a speed with its unit (km/h, mph, m/s, ft/s: \"80 km/h\")");
    } else if (mustBePositive ? !Positive(speed->value) : !NotNegative(speed->value)) {
      Complain(Quoted(text) + (mustBePositive ? " must be above zero" : " must not be negative"));
    }
    return speed.value_or(notation::Quantity<notation::SpeedUnit>{Extended(1), &notation::kSpeedUnits[0]});
  }

  // Accepts km and mi besides the units of a length, for distances such as a stretch of road. Zero
  // is allowed.
  FullDistance DistanceOf(const std::string& text) {
    const auto distance = notation::ReadFullDistance(text, decimalComma_);
    if (!distance) {
      Complain(Quoted(text) + " is not a distance with its unit (km, mi or a length: \"1 km\", \"1 mi\")");
    } else if (!NotNegative(distance->value)) {
      Complain(Quoted(text) + " must not be negative");
    }
    return distance.value_or(FullDistance{});
  }

  notation::Quantity<notation::MeasureUnit> MeasureOf(const notation::Measure& measure, const std::string& text) {
    const auto value = notation::ReadMeasure(measure, text, decimalComma_);
    if (!value) {
      // For --scale-area and "5 kg" the message reads: "5 kg" is not an area with its unit,
      // followed by the names of the units that would do.
      Complain(Quoted(text) + " is not " + Article(measure.name) + " with its unit (" + UnitNames(measure) + ")");
    } else if (!NotNegative(value->value)) {
      Complain(Quoted(text) + " must not be negative");
    }
    // The unit pointer leads into `measure`, which must therefore outlive the quantity returned.
    return value.value_or(notation::Quantity<notation::MeasureUnit>{Extended(1), &measure.units.front()});
  }

  // Null comes back with a complaint. Answer also uses null for a --to that was not given, so only
  // `problem` tells the two apart.
  const notation::MeasureUnit* MeasureUnitOf(const notation::Measure& measure, const std::string& text) {
    const notation::MeasureUnit* unit = notation::MeasureUnitByName(measure, text);
    if (unit == nullptr)
      Complain("--to " + Quoted(text) + " is not a unit of " + Article(measure.name) + " (" + UnitNames(measure) + ")");
    return unit;
  }

  // `what` says in the message which scale was meant: --scale, FROM or TO. The decimal-comma
  // setting is not passed on, so it has no part in how a scale is read.
  ScaleRatio ScaleOf(const std::string& text, std::string_view what) {
    const auto scale = notation::ReadScale(text);
    if (!scale) {
      Complain(std::string(what) + " " + Quoted(text) +
               " is not a scale; write N/D or N:D (1/50, 1:72, 1:20.3) or a name: " + NamedScaleWords());
    }
    return scale.value_or(ScaleRatio{});
  }

  void Complain(std::string text) {
    // Later complaints are dropped, so the user sees the first argument that failed, in the order
    // of reading.
    if (!problem) problem = Problem{std::string(row_.option) + ": " + std::move(text)};
  }

 private:
  // A reference to the row in kQuestions, whose lifetime is that of the program.
  const QuestionRow& row_;
  bool decimalComma_;
};

void Print(const std::string& line) {
  std::fputs(line.c_str(), stdout);
  std::fputc('\n', stdout);
}

bool ArgumentCountFits(Question question, std::size_t count) {
  switch (question) {
    case Question::kFindScale:
      // Lengths come in pairs of full size and measured: 2 or 4 arguments fit, 0 or 3 do not.
      return count >= 2 && count % 2 == 0;
    case Question::kSpeed:
    case Question::kRescale:
      return count == 2;
    case Question::kScaleMeasure:
      return count >= 1;
    case Question::kScaleRule:
      // A rule is described by --scale and its settings alone.
      return count == 0;
    // Covers --time-for, --froude and --scale-distance. The speed of --time-for is the option's
    // own value and is not counted here.
    default:
      return count == 1;
  }
}

// Reads the arguments and writes the answer; a problem ends it before any
// arithmetic.
std::optional<int> Answer(const QuestionLine& line) {
  const QuestionRow& row = *line.row;
  const std::vector<std::string>& a = line.arguments;
  const std::string option(row.option);
  // Has to come first: the branches below index `a` without testing its size again.
  if (!ArgumentCountFits(row.question, a.size())) {
    return Fail({option + " needs " + std::string(row.arguments) + "; got " + std::to_string(a.size()) +
                 (a.size() == 1 ? " argument" : " arguments")});
  }
  if (row.needsScale && line.scales.empty()) return Fail({option + " needs --scale S"});
  if (!row.needsScale && !line.scales.empty()) return Fail({option + " takes no --scale"});
  // Only a rule can be drawn for several scales, one for each --scale.
  if (line.scales.size() > 1 && row.question != Question::kScaleRule) return Fail({option + " takes one --scale"});
  // Checked here and not in Split, because a setting may stand before its question on the command
  // line.
  for (const auto& [setting, value] : line.settings) {
    if (setting->question != row.question) return Fail({option + " takes no " + std::string(setting->option)});
  }

  // Stays open while the arguments are read as well as during the arithmetic, since both work with
  // Extended values.
  FpuScope scope;
  Arguments read(row, line.decimalComma);
  std::vector<ScaleRatio> scales;
  // Scales are read before the other arguments, so a bad scale is the one reported when several
  // things are wrong. The complaint waits in `read` until the branch looks at it.
  for (const std::string& text : line.scales) scales.push_back(read.ScaleOf(text, "--scale"));
  // The default is for --find-scale and --rescale, which take no --scale and do not use this
  // value.
  const ScaleRatio scale = scales.empty() ? ScaleRatio{} : scales.front();
  const bool v = line.valuesOnly;
  std::string answer;
  // In each branch the readers run first, then read.problem is tested, and only then is anything
  // calculated. A new branch must keep that order, or it would calculate with a substitute value.
  switch (row.question) {
    case Question::kFindScale: {
      std::vector<LengthPair> lengths;
      // The count was found to be even, so a[i + 1] exists. Four arguments give two pairs, (a[0],
      // a[1]) and (a[2], a[3]).
      for (std::size_t i = 0; i < a.size(); i += 2) {
        lengths.push_back({read.LengthOf(a[i], true), read.LengthOf(a[i + 1], true)});
      }
      if (read.problem) return Fail(*read.problem);
      const notation::ScaleFinding finding = notation::FindScale(lengths);
      answer = notation::FindScaleAnswer(finding, v);
      // The warning is reported apart from `answer`, so the answer line keeps its form; the exit
      // code is not changed by it either.
      if (notation::Distorted(finding)) Report("warning: " + notation::DistortionWarning(finding));
      break;
    }
    case Question::kSpeed: {
      const Length distance = read.LengthOf(a[0], false);
      const auto time = read.TimeOf(a[1]);
      if (read.problem) return Fail(*read.problem);
      answer = notation::SpeedAnswer(notation::FullSizeSpeed(distance, time, scale), v);
      break;
    }
    case Question::kTimeFor: {
      // Split refuses --time-for without a value, so the optional is filled here.
      const auto speed = read.SpeedOf(*line.value, true);
      const Length distance = read.LengthOf(a[0], false);
      if (read.problem) return Fail(*read.problem);
      answer = notation::SecondsAnswer(notation::SecondsFor(speed, distance, scale), v);
      break;
    }
    case Question::kFroude: {
      const auto speed = read.SpeedOf(a[0], false);
      if (read.problem) return Fail(*read.problem);
      // The speed changes by the square root of the scale whatever its unit, so the number goes in
      // without the unit and comes out in the same one: 88 ft/s at 1:72 is 88 / 8.485 = 10.371
      // ft/s.
      answer = notation::FroudeAnswer(notation::FroudeSpeed(speed.value, scale), *speed.unit, v);
      break;
    }
    case Question::kScaleDistance: {
      const FullDistance distance = read.DistanceOf(a[0]);
      if (read.problem) return Fail(*read.problem);
      // The same distance is worked out once per unit: 1 mi at 1:160 is 1005.840 cm and 396.000
      // in.
      answer = notation::ModelDistanceAnswer(notation::ModelDistance(distance, scale, *UnitByName("cm")),
                                             notation::ModelDistance(distance, scale, *UnitByName("in")), v);
      break;
    }
    case Question::kRescale: {
      const ScaleRatio from = read.ScaleOf(a[0], "FROM");
      const ScaleRatio to = read.ScaleOf(a[1], "TO");
      if (read.problem) return Fail(*read.problem);
      // The percentage is FROM's size divided into TO's: from 1:48 to 1:20.3 it is 48 / 20.3, or
      // 236.453 %.
      answer = notation::RescaleAnswer(notation::RescalePercent(from, to), v);
      break;
    }
    case Question::kScaleMeasure: {
      const notation::Measure& measure = *notation::MeasureByName(row.measure);
      std::vector<notation::Quantity<notation::MeasureUnit>> values;
      for (const std::string& text : a) values.push_back(read.MeasureOf(measure, text));
      const notation::MeasureUnit* output = nullptr;
      // `output` stays null without --to, and each value is then answered in the unit it was given
      // in, so one run may answer in several units.
      if (const auto to = line.Setting("--to")) output = read.MeasureUnitOf(measure, *to);
      if (read.problem) return Fail(*read.problem);
      const bool toFullSize = line.Setting("--reverse").has_value();
      for (const auto& value : values) {
        const notation::MeasureUnit& unit = output != nullptr ? *output : *value.unit;
        // Line breaks go between the answers only, as Print adds the last one. A weight of 850 kg
        // at 1:6 is divided by 6 cubed, 216, which gives 3.935 kg.
        answer += (answer.empty() ? "" : "\n") +
                  notation::MeasureAnswer(notation::ScaledMeasure(value, measure, unit, scale, toFullSize), unit, v);
      }
      break;
    }
    case Question::kScaleRule: {
      if (read.problem) return Fail(*read.problem);
      std::string svg;
      const RuleSettings settings{line.Setting("--marks"), line.Setting("--length"), line.Setting("--row-length"),
                                  line.decimalComma};
      // This call and the next return text only on failure: unusable settings end as a usage
      // error, a file that cannot be written as a fault.
      if (auto problem = ScaleRuleSvg(scales, settings, svg)) return Fail({option + ": " + *problem});
      if (auto failure = WriteOutputFile(line.Setting("--output").value_or("-"), svg)) {
        Report(*failure);
        return kExitFault;
      }
      // Returning here keeps the SVG away from the code below the switch, where WithDecimalComma
      // would change the points in its numbers.
      return kExitDone;
    }
    case Question::kNone:
      break;
  }
  // The comma is put in once, over the finished text, so the branches above need not know about
  // it.
  Print(line.decimalComma ? notation::WithDecimalComma(answer) : answer);
  // Standard output is buffered, so a failure such as a full disk may show only at the flush;
  // without this test the tool would report success.
  if (std::fflush(stdout) != 0) {
    Report("cannot write the answer to standard output");
    return kExitUsage;
  }
  return kExitDone;
}

// "    area: mm², cm², ..." for each measure, from the unit tables.
std::string MeasureUnitLines() {
  std::string lines;
  // Built from the table, so a unit added there appears in the help text without a change here.
  for (const notation::Measure& measure : notation::kMeasures) {
    lines += "                            " + std::string(measure.name) + ": " + UnitNames(measure) + "\n";
  }
  return lines;
}

// "ft|in|yd|m|cm", from the mark units' table.
std::string MarkUnitChoices() {
  std::string choices;
  for (const notation::RuleMarkUnit& unit : notation::kRuleMarkUnits) {
    choices += (choices.empty() ? "" : "|") + std::string(unit.abbreviation);
  }
  return choices;
}

}  // namespace

// Lets ToolOptionNames judge prefixes against these options as well. Options that Split compares
// by hand, such as --scale and --values-only, are in neither table and so not in this list.
std::vector<std::string_view> ScaleQuestionOptionNames() {
  std::vector<std::string_view> names;
  for (const QuestionRow& row : kQuestions) names.push_back(row.option);
  for (const QuestionSetting& row : kSettings) names.push_back(row.option);
  return names;
}

// Unit and mark names are filled in from their tables, but the sample answers are fixed text and
// must be changed by hand if an answer's format changes.
std::string ScaleQuestionUsage() {
  return "\n"
         "Scale questions (one answer line each; --values-only gives the bare numbers,\n"
         "--decimal-comma reads and writes numbers with a decimal comma;\n"
         "lengths as --read-units reads them, times in s, min, h, speeds in km/h, mph,\n"
         "m/s, ft/s; -s takes a name, N/D, N:D or a ratio such as 1:20.3):\n"
         "  --find-scale FULL MEASURED [FULL MEASURED ...]\n"
         "                          the scale of a plan from full-size and measured lengths:\n"
         "                          1 : X, the nearest named scale and the difference, and\n"
         "                          the ratio as N / D for --scale and the window; several\n"
         "                          pairs add the smallest and largest ratio and warn past 1 %\n"
         "  --speed --scale S DISTANCE TIME\n"
         "                          full-size speed of a model timed over a distance\n"
         "  --time-for SPEED --scale S DISTANCE\n"
         "                          seconds a model needs over a distance at a full-size speed\n"
         "  --froude --scale S SPEED\n"
         "                          a model boat's speed by Froude's law, in the unit given\n"
         "  --scale-distance --scale S FULL\n"
         "                          the model length of a full-size distance (km, mi or a\n"
         "                          length) in cm and in\n"
         "  --rescale FROM TO       the copier percentage from one scale to another\n"
         "  --scale-area, --scale-volume, --scale-weight --scale S VALUE [VALUE ...]\n"
         "                          an area at scale by the square of the ratio, a volume or\n"
         "                          a weight of the same material by its cube; --to UNIT\n"
         "                          answers in another unit, --reverse turns a model's into\n"
         "                          the full size. Units:\n" +
         MeasureUnitLines() + "  --scale-rule --scale S [--scale S ...] [--marks " + MarkUnitChoices() +
         "]\n"
         "               [--length \"300 mm\"] [--row-length LENGTH] [-o FILE.svg]\n"
         "                          a true-size scale rule as SVG, marked in full-size units\n"
         "                          (ft by default), one rule per --scale, with a 100 mm\n"
         "                          check bar (and a 4-inch one for ft, in, yd) to measure\n"
         "                          the print by; --row-length breaks a long rule into rows\n"
         "Examples:\n"
         "  tarvenix-calc --find-scale \"6655 mm\" \"92.5 mm\"\n"
         "  1 : 71.946, nearest 1:72, -0.075 %, exact 37 / 2662\n"
         "  tarvenix-calc --speed -s h0 \"3 m\" \"6 s\"\n"
         "  156.600 km/h, 97.307 mph\n"
         "  tarvenix-calc --time-for \"80 km/h\" -s h0 \"5 m\"\n"
         "  19.575 s\n"
         "  tarvenix-calc --scale-distance -s n \"1 mi\"\n"
         "  1005.840 cm, 396.000 in\n"
         "  tarvenix-calc --froude -s 1:72 \"88 ft/s\"\n"
         "  10.371 ft/s\n"
         "  tarvenix-calc --rescale 1:48 1:20.3\n"
         "  236.453 %\n"
         "  tarvenix-calc --scale-weight -s 1:6 \"850 kg\"\n"
         "  3.935 kg\n"
         "  tarvenix-calc --scale-rule -s h0 --marks ft --length \"200 mm\" -o h0-rule.svg\n";
}

// An empty result means that no question was asked and the caller can treat the arguments as a
// conversion; otherwise the question has been dealt with and the result is the exit code.
std::optional<int> AnswerScaleQuestion(const std::vector<std::string>& args) {
  bool asked = false;
  for (const std::string& arg : args) {
    if (arg == "--") break;
    std::optional<Problem> ambiguity;
    // An ambiguous prefix comes back as written and matches no question, so it does not count as
    // asking one. The ambiguity is ignored here and reported by Split if another argument asks a
    // question.
    if (QuestionOption(Spelled(arg, ambiguity)) != nullptr) asked = true;
  }
  // Must come before Split, which would refuse the options that belong to conversions only, such
  // as --from.
  if (!asked) return std::nullopt;
  QuestionLine line;
  if (const auto problem = Split(args, line)) return Fail(*problem);
  try {
    return Answer(line);
  } catch (const Error& e) {
    // An Error thrown while reading or calculating ends as kExitFault, whereas a mistake in the
    // arguments ends as kExitUsage, so a script can tell the two apart.
    Report(ErrorBoxText(e.what()));
    return kExitFault;
  }
}

}  // namespace tarvenix::cli
