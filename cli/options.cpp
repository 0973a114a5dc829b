// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/options.h"

#include <getopt.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string_view>
#include <utility>

#include "cli/named_scale_option.h"
#include "cli/scale_question_option.h"
#include "core/inch_fractions.h"
#include "core/parse_integer.h"
#include "notation/scale_text.h"

namespace tarvenix::cli {

namespace {

// Turns the command line into Options or a single error message, and builds the help text.
// Parser::Run gives getopt_long a table made from kRows, and each answer leads back to a row whose
// apply function stores the value through one of the setters. A setter reports a problem by
// filling error_, which ends the loop. Rules that involve several options wait until the whole
// line is read, because options may come in any order. ToolOptionNames joins the names from kRows
// with those of the scale questions, and Problem uses that list to word its messages.
constexpr unsigned kMostJobs = 256;
// Takes the last entry as the largest, so kInchFractionDenominators must stay in ascending order.
constexpr unsigned kFinestFraction = kInchFractionDenominators.back();
// getopt_long's answer for the long option in row i of the table.
constexpr int kRowAnswer = 256;
// Lies just below the row answers and above the ASCII letters of the short options, so one int
// tells the three kinds apart.
constexpr int kQuestionAnswer = 255;  // a scale question's option, out of place here

// Strips blanks only, not tabs. The result is a view into the caller's text and must not outlive
// it.
std::string_view TrimBlanks(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

// A scale text with a line break would split the header into two lines.
bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// A whole number from 1 to `most`, nothing else.
std::optional<unsigned> WholeNumber(const std::string& value, unsigned most) {
  unsigned number = 0;
  const char* const end = value.data() + value.size();
  // from_chars takes no leading blank or plus sign, and for an unsigned number no minus sign; a
  // number too large for unsigned comes back as a problem.
  const auto [rest, problem] = std::from_chars(value.data(), end, number);
  // The test on `rest` refuses text after the digits, such as "4x"; an empty value already fails
  // as a problem.
  if (problem != std::errc() || rest != end || number == 0 || number > most) return std::nullopt;
  return number;
}

// Reads the command line with getopt_long: long options, their unambiguous
// prefixes and the short forms, in any order among the files; "--" ends the
// options. The first problem stops it.
class Parser {
 public:
  // Keeps a reference, so the argument vector must outlive the parser.
  explicit Parser(const std::vector<std::string>& args) : args_(args) {}

  ParsedOptions Run();

  // Every option's long name, for ToolOptionNames.
  static std::vector<std::string> LongNames();

 private:
  // One option: its long name, its short letter (0: none), whether it takes a
  // value, and what it does with it.
  struct Row {
    const char* name;
    char shortName;
    bool takesValue;
    // A plain function pointer is enough because the lambdas in kRows capture nothing; they reach
    // the private members since they stand in the initializer of a static member.
    void (*apply)(Parser& parser, const std::string& value);
  };

  // A row's position is also its getopt answer less kRowAnswer; Run and Problem both rely on that.
  static const Row kRows[];

  std::string Problem(int answer, std::string_view arg) const;
  void SetUnit(const std::string& value, UnitIndex& unit, const char* option);
  void SetScale(const std::string& value);
  void SetScaleText(const std::string& value, std::string& text, bool& given, const char* option);
  void SetJobs(const std::string& value);
  void SetFraction(const std::string& value);
  void SetFormat(const std::string& value);
  void CheckCombinations();

  const std::vector<std::string>& args_;
  Options options_;
  // Empty as long as nothing is wrong, so every message put here must have text.
  std::string error_;
  // These flags record that an option was used, which the texts cannot show: --numerator with an
  // empty value still counts as given.
  bool scaleGiven_ = false;
  bool numeratorGiven_ = false;
  bool denominatorGiven_ = false;
};

// Every option, one row each.
const Parser::Row Parser::kRows[] = {
    {"from", 'f', true, [](Parser& p, const std::string& v) { p.SetUnit(v, p.options_.from, "--from"); }},
    {"to", 't', true, [](Parser& p, const std::string& v) { p.SetUnit(v, p.options_.to, "--to"); }},
    {"scale", 's', true, [](Parser& p, const std::string& v) { p.SetScale(v); }},
    {"numerator", 0, true,
     [](Parser& p, const std::string& v) {
       p.SetScaleText(v, p.options_.numeratorText, p.numeratorGiven_, "--numerator");
     }},
    {"denominator", 0, true,
     [](Parser& p, const std::string& v) {
       p.SetScaleText(v, p.options_.denominatorText, p.denominatorGiven_, "--denominator");
     }},
    {"jobs", 'j', true, [](Parser& p, const std::string& v) { p.SetJobs(v); }},
    {"strict", 0, false, [](Parser& p, const std::string&) { p.options_.strict = true; }},
    {"no-header", 0, false, [](Parser& p, const std::string&) { p.options_.noHeader = true; }},
    {"read-units", 0, false, [](Parser& p, const std::string&) { p.options_.readUnits = true; }},
    {"decimal-comma", 0, false, [](Parser& p, const std::string&) { p.options_.decimalComma = true; }},
    {"fraction", 0, true, [](Parser& p, const std::string& v) { p.SetFraction(v); }},
    {"format", 0, true, [](Parser& p, const std::string& v) { p.SetFormat(v); }},
    {"values-only", 0, false, [](Parser& p, const std::string&) { p.options_.valuesOnly = true; }},
    {"bom", 0, false, [](Parser& p, const std::string&) { p.options_.bom = true; }},
    {"reverse", 0, false, [](Parser& p, const std::string&) { p.options_.reverse = true; }},
    {"list-scales", 0, false, [](Parser& p, const std::string&) { p.options_.listScales = true; }},
    {"list-units", 0, false, [](Parser& p, const std::string&) { p.options_.listUnits = true; }},
    {"help", 'h', false, [](Parser& p, const std::string&) { p.options_.help = true; }},
    {"version", 'V', false, [](Parser& p, const std::string&) { p.options_.version = true; }},
};

std::vector<std::string> Parser::LongNames() {
  std::vector<std::string> names;
  // The dashes are added so that the names compare directly with those of
  // ScaleQuestionOptionNames.
  for (const Row& row : kRows) names.push_back("--" + std::string(row.name));
  return names;
}

ParsedOptions Parser::Run() {
  // getopt_long may reorder the arguments it is given: hand it copies.
  std::vector<std::string> copies(args_.begin(), args_.end());
  std::string programName = "tarvenix-calc";
  // The pointers lead into programName and `copies`, so neither may be changed in size from here
  // until parsing is over.
  std::vector<char*> argv{programName.data()};
  for (std::string& arg : copies) argv.push_back(arg.data());
  // The closing null pointer follows the convention of main's argv and is not counted in argc.
  argv.push_back(nullptr);
  const int argc = static_cast<int>(argv.size() - 1);

  // "-": files are answered in order as 1, whatever POSIXLY_CORRECT says;
  // ":": a missing value answers ':', not '?'.
  std::string shortOptions = "-:";
  std::vector<option> longOptions;
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    const Row& row = kRows[i];
    // The answer carries the row number: "from" in row 0 answers 256, "scale" in row 2 answers
    // 258.
    longOptions.push_back(
        {row.name, row.takesValue ? required_argument : no_argument, nullptr, kRowAnswer + static_cast<int>(i)});
    if (row.shortName == 0) continue;
    shortOptions += row.shortName;
    // A colon after a letter tells getopt that it takes a value; the rows shown build
    // "-:f:t:s:j:hV".
    if (row.takesValue) shortOptions += ':';
  }
  // The scale questions' own options (answered before these rows are read):
  // getopt knows them so that a prefix shared with one is ambiguous.
  const std::vector<std::string_view> questionNames = ScaleQuestionOptionNames();
  std::vector<std::string> questionOptions;
  for (const std::string_view name : questionNames) {
    // A name that kRows holds too is left out, so that its row alone decides what the option does.
    const bool known = std::any_of(std::begin(kRows), std::end(kRows),
                                   [&](const Row& row) { return "--" + std::string(row.name) == name; });
    if (!known) questionOptions.emplace_back(name.substr(2));
  }
  // A separate loop, because the table stores pointers into these strings: adding to
  // questionOptions afterwards could move them and leave the pointers dangling. With
  // optional_argument the option is recognised both with and without "=VALUE", so either way the
  // answer is kQuestionAnswer and not a complaint about the value.
  for (const std::string& name : questionOptions)
    longOptions.push_back({name.c_str(), optional_argument, nullptr, kQuestionAnswer});
  // getopt_long finds the end of the table by this row of zeros.
  longOptions.push_back({nullptr, 0, nullptr, 0});

  opterr = 0;  // the messages are ours
  optind = 0;  // starts getopt afresh
  while (error_.empty()) {
    const int answer = getopt_long(argc, argv.data(), shortOptions.c_str(), longOptions.data(), nullptr);
    // The arguments are used up or "--" was met; optind then stands at the first one not yet read.
    if (answer == -1) break;
    if (answer == '?' || answer == ':') {
      // For a long option optind has already moved past it, so the one before is the argument as
      // the user typed it.
      error_ = Problem(answer, argv[optind - 1]);
      break;
    }
    if (answer == 1) {
      options_.files.emplace_back(optarg);
      continue;
    }
    if (answer == kQuestionAnswer) {
      // Cuts off a value written with "=", so that the message names the option alone.
      error_ = "option " + std::string(argv[optind - 1]).substr(0, std::string(argv[optind - 1]).find('=')) +
               " belongs to a scale question (see --help)";
      break;
    }
    // No test for a missing row is needed: the special answers are dealt with above, and what is
    // left is a row's number or a short letter, both taken from kRows.
    const auto row = std::find_if(std::begin(kRows), std::end(kRows), [&](const Row& r) {
      return answer == kRowAnswer + (&r - kRows) || (r.shortName != 0 && answer == r.shortName);
    });
    // optarg is null for an option without a value, and a std::string must not be built from a
    // null pointer.
    row->apply(*this, row->takesValue ? std::string(optarg) : std::string());
  }
  if (error_.empty()) {
    // Files before "--" were collected in the loop, so these come last and may begin with a dash:
    // "a -s 1:50 -- -b" gives the files "a" and "-b".
    options_.files.insert(options_.files.end(), argv.begin() + optind, argv.begin() + argc);  // after "--"
    CheckCombinations();
  }
  if (!error_.empty()) return {std::nullopt, error_};
  // After the ratio is chosen, by --scale or by --numerator and --denominator.
  if (options_.reverse) std::swap(options_.numeratorText, options_.denominatorText);
  return {options_, {}};
}

// The message for what getopt_long refused in `arg`.
std::string Parser::Problem(int answer, std::string_view arg) const {
  const auto name = [](int option) {
    return option >= kRowAnswer ? std::string("--") + kRows[static_cast<std::size_t>(option - kRowAnswer)].name
                                : std::string("-") + static_cast<char>(option);
  };
  // The order of these tests matters: optopt is also set when a value is missing, so the ':'
  // answer has to be dealt with before optopt is used to tell the other cases apart.
  if (answer == ':') return "option " + name(optopt) + " needs a value";
  // Under '?', a row's number in optopt means that a value was attached to an option without one,
  // as in "--strict=1".
  if (optopt >= kRowAnswer) return "option " + name(optopt) + " takes no value";
  // A short letter that is in no row. What remains below has optopt 0: a long name that is unknown
  // or fits several options.
  if (optopt != 0) return "unknown option " + name(optopt);
  const std::string_view written = arg.substr(0, arg.find('='));
  std::string candidates;
  for (const std::string_view name : ToolOptionNames()) {
    // "--f" fits --from, --fraction and --format, for example, and so collects at least these
    // three.
    if (!name.starts_with(written)) continue;
    candidates += candidates.empty() ? "" : ", ";
    candidates += name;
  }
  // A comma is only there when two or more names fit, as it is written between candidates.
  if (candidates.find(',') != std::string::npos) {
    return "option " + std::string(written) + " is ambiguous (" + candidates + ")";
  }
  return "unknown option " + std::string(arg);
}

void Parser::SetUnit(const std::string& value, UnitIndex& unit, const char* option) {
  // On an unknown name `unit` keeps its earlier value; a repeated option simply overwrites it, so
  // the last one counts.
  const auto index = UnitByName(value);
  if (!index) {
    error_ = std::string(option) + ": unknown unit \"" + value + "\" (use " + AcceptedUnitNames() + ")";
    return;
  }
  unit = *index;
}

// "1/50", "1:72", "100 / 700": two whole numbers around "/" or ":"; or
// the name of a named scale ("H0", "oo", "n-japan").
void Parser::SetScale(const std::string& value) {
  const std::size_t separator = value.find_first_of("/:");
  // Without a separator substr(0, npos) is the whole value. The denominator is then empty, and the
  // test for npos below keeps such a value out of the N/D branch.
  const std::string_view numerator = TrimBlanks(std::string_view(value).substr(0, separator));
  const std::string_view denominator =
      separator == std::string::npos ? std::string_view() : TrimBlanks(std::string_view(value).substr(separator + 1));
  const std::string form = " is not a scale; write N/D or N:D with whole numbers, for example 1/50 or 1:72";
  scaleGiven_ = true;
  // Comes first, so that no later branch can accept a text with a line break, and so that the
  // message does not repeat the broken text.
  if (HasLineBreak(value)) {
    error_ = "--scale with a line break" + form;
  } else if (separator != std::string::npos && ParseInteger(numerator) && ParseInteger(denominator)) {
    // Whole numbers are stored as typed, without the blanks around them and without reducing the
    // ratio: "100 / 700" stays 100 and 700.
    options_.numeratorText = numerator;
    options_.denominatorText = denominator;
  } else if (const auto named = NamedScaleTexts(value)) {
    // Names are tried with the whole value, blanks included, once the N/D reading has failed and
    // before the reading with decimals.
    options_.numeratorText = named->numerator;
    options_.denominatorText = named->denominator;
  } else if (const auto decimal = notation::ReadScale(value)) {
    // A ratio with decimals ("1:20.3") as the whole numbers it is (10 / 203).
    options_.numeratorText = std::to_string(decimal->numerator);
    options_.denominatorText = std::to_string(decimal->denominator);
  } else {
    error_ = "--scale \"" + value + "\"" + form +
             ", or a ratio with decimals such as 1:20.3, or a name: " + NamedScaleWords();
  }
}

void Parser::SetScaleText(const std::string& value, std::string& text, bool& given, const char* option) {
  // The one test made here: the text need not be a number and may be empty.
  if (HasLineBreak(value)) {
    error_ = std::string(option) + ": a scale text cannot hold a line break";
    return;
  }
  text = value;
  given = true;
}

void Parser::SetJobs(const std::string& value) {
  // "0", "257" and "4x" are all refused, and options_.jobs is left as it was.
  const auto jobs = WholeNumber(value, kMostJobs);
  if (!jobs) {
    error_ = "--jobs needs a whole number from 1 to " + std::to_string(kMostJobs);
    return;
  }
  options_.jobs = *jobs;
}

// Whether the window offers 1/`denominator` too.
bool IsOfferedFraction(unsigned denominator) {
  return std::find(kInchFractionDenominators.begin(), kInchFractionDenominators.end(), denominator) !=
         kInchFractionDenominators.end();
}

// 2, 4, 8, ... 256: the finest fraction of an inch a result is written in.
void Parser::SetFraction(const std::string& value) {
  const auto denominator = WholeNumber(value, kFinestFraction);
  // WholeNumber only limits the range, so 3 or 100 passes it and is refused by the look into the
  // table.
  if (!denominator || !IsOfferedFraction(*denominator)) {
    // The message takes its numbers from the table, which therefore needs at least three entries;
    // it reads "from 2 to 256 (2, 4, 8, ... 256)".
    const auto offered = [](std::size_t i) { return std::to_string(kInchFractionDenominators[i]); };
    const std::string finest = std::to_string(kFinestFraction);
    error_ = "--fraction needs a power of two from " + offered(0) + " to " + finest + " (" + offered(0) + ", " +
             offered(1) + ", " + offered(2) + ", ... " + finest + ")";
    return;
  }
  options_.fraction = *denominator;
}

void Parser::SetFormat(const std::string& value) {
  // The names are compared exactly, so "CSV" is an unknown format.
  if (value == "text") {
    options_.format = OutputFormat::kText;
  } else if (value == "csv") {
    options_.format = OutputFormat::kCsv;
  } else if (value == "csv-decimal-comma") {
    options_.format = OutputFormat::kCsvDecimalComma;
  } else {
    error_ = "--format: unknown format \"" + value + "\" (use text, csv or csv-decimal-comma)";
  }
}

void Parser::CheckCombinations() {
  // Either of the two texts is enough for the conflict, whichever side of --scale it stands on.
  // Giving just one of them without --scale passes.
  if (scaleGiven_ && (numeratorGiven_ || denominatorGiven_)) {
    error_ = "--scale cannot be combined with --numerator or --denominator";
  } else if (options_.valuesOnly && options_.format != OutputFormat::kText) {
    error_ = "--values-only writes the results alone; it cannot be combined with --format csv or csv-decimal-comma";
  }
}

}  // namespace

// The temporary Parser lives until the end of this statement, and Run returns copies, so nothing
// in the result refers to it.
ParsedOptions ParseOptions(const std::vector<std::string>& args) { return Parser(args).Run(); }

namespace {

// "mm, cm, m, in, ft, yd"
std::string UnitAbbreviations() {
  std::string text;
  for (const UnitDefinition& unit : kUnits) {
    // The separator goes before each entry but the first, so the list ends without one and the
    // help text can go on with its own comma.
    if (!text.empty()) text += ", ";
    text += unit.abbreviation;
  }
  return text;
}

}  // namespace

// Written by hand apart from the unit abbreviations and the scale questions' part, which are
// inserted when it is called. A new row in kRows, or a change to kMostJobs or the fractions, does
// not show up here by itself.
std::string UsageText() {
  return "Usage: tarvenix-calc [-f UNIT] [-t UNIT] [-s N/D|NAME | --numerator TEXT --denominator TEXT]\n"
         "                     [--reverse] [--read-units] [--decimal-comma] [--fraction D]\n"
         "                     [--format FORMAT | --values-only] [--bom] [--strict] [--no-header] [-j N]\n"
         "                     [FILE...]\n"
         "       tarvenix-calc --list-scales | --list-units\n"
         "       tarvenix-calc SCALE-QUESTION ... (see Scale questions below)\n"
         "Converts one length per input line from one unit to another under a scale ratio,\n"
         "exactly as the Tarvenix window's Calculate command does.\n"
         "\n"
         "  -f, --from UNIT         unit of the input values (default mm): " +
         UnitAbbreviations() +
         ",\n"
         "                          or a name such as millimetres, inch, feet, yard; any case\n"
         "  -t, --to UNIT           unit of the results (default mm); results show the\n"
         "                          abbreviation\n"
         "  -s, --scale N/D         scale ratio as two whole numbers, also N:D (1/50, 1:72)\n"
         "  -s, --scale NAME        a named scale, in any case: h0, oo, n-japan, o-britain, ...\n"
         "                          (OO is 10 / 762, 4 mm to the foot); see --list-scales\n"
         "      --numerator TEXT    raw numerator text, judged like the window's scale field\n"
         "      --denominator TEXT  raw denominator text\n"
         "      --reverse           swap numerator and denominator: model lengths back to\n"
         "                          full size\n"
         "      --list-scales       list the named scales: name, family, ratio, N / D\n"
         "      --list-units        list the units: abbreviation, way to millimetres,\n"
         "                          factor bits, names\n"
         "      --read-units        each line may give its own unit and imperial notation:\n"
         "                          120 m, 16.5m, 4.5\", 7', 5' 6\", 5 ft 6 in, 5' 6-1/2\",\n"
         "                          12 1/2\", 3/64\", 1/16 in; a label before \": \" or a tab\n"
         "                          is carried to the result; a line without a unit uses --from\n"
         "      --decimal-comma     read \",\" as the decimal point (12,5 mm)\n"
         "      --fraction D        write results in in, ft and yd to the nearest 1/D inch,\n"
         "                          D = 2, 4, 8, ... 256 (66 1/2 in, 5 ft 6 1/2 in)\n"
         "      --format FORMAT     text (default) or csv: a header row, then per result the\n"
         "                          ratio, label, input, input unit, result, result unit\n"
         "                          and, with --fraction, the fraction; csv-decimal-comma:\n"
         "                          the same with \";\" between fields and \",\" as the\n"
         "                          decimal sign, as German and Polish spreadsheets read it\n"
         "      --bom               begin the output with a UTF-8 byte order mark (for a\n"
         "                          spreadsheet; leave it out for runs appended to a file)\n"
         "      --values-only       write only the result numbers, three decimals each\n"
         "                          (with --fraction: the fraction text, 66 1/2 in)\n"
         "      --strict            report every skipped non-empty line on standard error\n"
         "                          (FILE:LINE: not a number: TEXT, \"-\" for standard input)\n"
         "      --no-header         write the result lines only (CSV: no header row)\n"
         "  -j, --jobs N            threads converting large inputs (default: one per core;\n"
         "                          1 converts on one core)\n"
         "  -h, --help              show this help\n"
         "  -V, --version           show the version\n"
         "\n"
         "A long option may be shortened to any prefix that no other option shares;\n"
         "options and files may come in any order, and \"--\" ends the options.\n"
         "\n"
         "Input comes from the FILEs in order, or from standard input (also \"-\"), one\n"
         "value per line (LF, CR LF or CR line breaks). Output: the header line and one\n"
         "result line per valid value; other lines are skipped as in the window.\n"
         "\n"
         "Exit status:\n"
         "  0  done\n"
         "  1  floating-point fault (zero denominator, value beyond the extended range):\n"
         "     the lines before it are written, the error goes to standard error\n"
         "  2  usage error, unreadable input or failed write\n"
         "  3  --strict and at least one line was skipped\n"
         "\n"
         "Examples:\n"
         "  printf '5000\\n12.5\\n' | tarvenix-calc --scale 1:50\n"
         "  tarvenix-calc --from feet --to mm --scale 1:87 --strict --no-header parts.txt\n"
         "\n"
         "  A cutting list at 1:72 in inches, to the nearest 1/64:\n"
         "  printf 'Hull length: 120 m\\nMast: 5'\\'' 6\"\\n' |\n"
         "    tarvenix-calc --read-units -s 1:72 -t in --fraction 64 --no-header\n"
         "  Hull length: 120 m = 65 39/64 in\n"
         "  Mast: 5' 6\" = 59/64 in\n"
         "  The same list for a spreadsheet:\n"
         "  tarvenix-calc --read-units -s 1:72 -t in --fraction 64 --format csv list.txt > list.csv\n"
         "  More runs appended to the same table (no header row after the first):\n"
         "  tarvenix-calc --read-units -s 1:350 --format csv --no-header more.txt >> list.csv\n"
         "\n"
         "  Model lengths at H0 back to full size:\n"
         "  printf '229.885\\n' | tarvenix-calc --scale h0 --reverse\n" +
         ScaleQuestionUsage();
}

std::vector<std::string_view> ToolOptionNames() {
  // Static because the returned views point into these strings: with a local vector they would
  // dangle as soon as the function returned. The list is built on the first call and kept.
  static const std::vector<std::string> kConversions = Parser::LongNames();
  std::vector<std::string_view> names(kConversions.begin(), kConversions.end());
  for (const std::string_view name : ScaleQuestionOptionNames()) {
    // A name known to both lists is entered once; otherwise Problem would show it twice among its
    // candidates and take one name for an ambiguity.
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  return names;
}

}  // namespace tarvenix::cli
