#include "cli/options.h"

#include <array>
#include <charconv>
#include <functional>
#include <string_view>
#include <utility>

#include "cli/named_scale_option.h"
#include "core/parse_integer.h"

namespace tarvenix::cli {

namespace {

constexpr unsigned kMostJobs = 256;

std::string_view TrimBlanks(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

// A scale text with a line break would split the header into two lines.
bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// Reads the command line left to right; the first problem stops it.
class Parser {
 public:
  explicit Parser(const std::vector<std::string>& args) : args_(args) {}

  ParsedOptions Run() {
    bool optionsEnded = false;
    for (pos_ = 0; pos_ < args_.size() && error_.empty(); ++pos_) {
      const std::string& arg = args_[pos_];
      if (optionsEnded || arg == "-" || !arg.starts_with("-")) {
        options_.files.push_back(arg);
      } else if (arg == "--") {
        optionsEnded = true;
      } else {
        Option(arg);
      }
    }
    if (error_.empty() && scaleGiven_ && (numeratorGiven_ || denominatorGiven_)) {
      error_ = "--scale cannot be combined with --numerator or --denominator";
    }
    if (!error_.empty()) return {std::nullopt, error_};
    if (options_.reverse) std::swap(options_.numeratorText, options_.denominatorText);
    return {options_, {}};
  }

 private:
  void Option(const std::string& arg) {
    const std::size_t eq = arg.find('=');
    const std::string name = arg.substr(0, eq);
    std::optional<std::string> inlineValue;
    if (eq != std::string::npos) inlineValue = arg.substr(eq + 1);

    struct Flag {
      std::string_view name;
      bool Options::*field;
    };
    static constexpr std::array<Flag, 8> kFlags = {{{"--help", &Options::help},
                                                    {"-h", &Options::help},
                                                    {"--version", &Options::version},
                                                    {"-V", &Options::version},
                                                    {"--strict", &Options::strict},
                                                    {"--no-header", &Options::noHeader},
                                                    {"--reverse", &Options::reverse},
                                                    {"--list-scales", &Options::listScales}}};
    for (const Flag& flag : kFlags) {
      if (name == flag.name) {
        if (inlineValue) {
          error_ = "option " + name + " takes no value";
        } else {
          options_.*(flag.field) = true;
        }
        return;
      }
    }

    using Setter = std::function<void(Parser&, const std::string&)>;
    static const std::array<std::pair<std::string_view, Setter>, 6> kValued = {{
        {"--from", [](Parser& p, const std::string& v) { p.SetUnit(v, p.options_.from, "--from"); }},
        {"--to", [](Parser& p, const std::string& v) { p.SetUnit(v, p.options_.to, "--to"); }},
        {"--scale", [](Parser& p, const std::string& v) { p.SetScale(v); }},
        {"--numerator",
         [](Parser& p, const std::string& v) {
           p.SetScaleText(v, p.options_.numeratorText, p.numeratorGiven_, "--numerator");
         }},
        {"--denominator",
         [](Parser& p, const std::string& v) {
           p.SetScaleText(v, p.options_.denominatorText, p.denominatorGiven_, "--denominator");
         }},
        {"--jobs", [](Parser& p, const std::string& v) { p.SetJobs(v); }},
    }};
    for (const auto& [optionName, setter] : kValued) {
      if (name != optionName) continue;
      if (inlineValue) {
        setter(*this, *inlineValue);
      } else if (pos_ + 1 < args_.size()) {
        setter(*this, args_[++pos_]);  // taken as it is, also when empty or starting with "-"
      } else {
        error_ = "option " + name + " needs a value";
      }
      return;
    }
    error_ = "unknown option " + arg;
  }

  void SetUnit(const std::string& value, UnitIndex& unit, const char* option) {
    const auto index = UnitByName(value);
    if (!index) {
      error_ = std::string(option) + ": unknown unit \"" + value + "\" (use " + AcceptedUnitNames() + ")";
      return;
    }
    unit = *index;
  }

  // "1/50", "1:72", "100 / 700": two whole numbers around "/" or ":"; or
  // the name of a named scale ("H0", "oo", "n-japan").
  void SetScale(const std::string& value) {
    const std::size_t separator = value.find_first_of("/:");
    const std::string_view numerator = TrimBlanks(std::string_view(value).substr(0, separator));
    const std::string_view denominator =
        separator == std::string::npos ? std::string_view() : TrimBlanks(std::string_view(value).substr(separator + 1));
    const std::string kForm = " is not a scale; write N/D or N:D with whole numbers, for example 1/50 or 1:72";
    if (HasLineBreak(value)) {
      error_ = "--scale with a line break" + kForm;
    } else if (separator != std::string::npos && ParseInteger(numerator) && ParseInteger(denominator)) {
      options_.numeratorText = numerator;
      options_.denominatorText = denominator;
    } else if (const auto named = NamedScaleTexts(value)) {
      options_.numeratorText = named->numerator;
      options_.denominatorText = named->denominator;
    } else {
      error_ = "--scale \"" + value + "\"" + kForm + ", or a name: " + NamedScaleWords();
    }
    scaleGiven_ = true;
  }

  void SetScaleText(const std::string& value, std::string& text, bool& given, const char* option) {
    if (HasLineBreak(value)) {
      error_ = std::string(option) + ": a scale text cannot hold a line break";
      return;
    }
    text = value;
    given = true;
  }

  void SetJobs(const std::string& value) {
    unsigned jobs = 0;
    const char* const end = value.data() + value.size();
    const auto [rest, problem] = std::from_chars(value.data(), end, jobs);
    if (problem != std::errc() || rest != end || jobs == 0 || jobs > kMostJobs) {
      error_ = "--jobs needs a whole number from 1 to " + std::to_string(kMostJobs);
      return;
    }
    options_.jobs = jobs;
  }

  const std::vector<std::string>& args_;
  std::size_t pos_ = 0;
  Options options_;
  std::string error_;
  bool scaleGiven_ = false;
  bool numeratorGiven_ = false;
  bool denominatorGiven_ = false;
};

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& args) { return Parser(args).Run(); }

namespace {

// "mm, cm, m, in, ft, yd"
std::string UnitAbbreviations() {
  std::string text;
  for (const UnitDefinition& unit : kUnits) {
    if (!text.empty()) text += ", ";
    text += unit.abbreviation;
  }
  return text;
}

}  // namespace

std::string UsageText() {
  return "Usage: tarvenix-calc [--from UNIT] [--to UNIT] [--scale N/D|NAME | --numerator TEXT --denominator TEXT]\n"
         "                     [--reverse] [--strict] [--no-header] [--jobs N] [FILE...]\n"
         "       tarvenix-calc --list-scales\n"
         "Converts one length per input line from one unit to another under a scale ratio,\n"
         "exactly as the Tarvenix window's Calculate command does.\n"
         "\n"
         "  --from UNIT         unit of the input values (default mm): " +
         UnitAbbreviations() +
         ",\n"
         "                      or a name such as millimetres, inch, feet, yard; any case\n"
         "  --to UNIT           unit of the results (default mm); results show the\n"
         "                      abbreviation\n"
         "  --scale N/D         scale ratio as two whole numbers, also N:D (1/50, 1:72)\n"
         "  --scale NAME        a named scale, in any case: h0, oo, n-japan, o-britain, ...\n"
         "                      (OO is 10 / 762, 4 mm to the foot); see --list-scales\n"
         "  --numerator TEXT    raw numerator text, judged like the window's scale field\n"
         "  --denominator TEXT  raw denominator text\n"
         "  --reverse           swap numerator and denominator: model lengths back to full size\n"
         "  --list-scales       list the named scales: name, family, ratio, N / D\n"
         "  --strict            report every skipped non-empty line on standard error\n"
         "                      (FILE:LINE: not a number: TEXT, \"-\" for standard input)\n"
         "  --no-header         write the result lines only\n"
         "  --jobs N            threads converting large inputs (default: one per core;\n"
         "                      1 converts on one core)\n"
         "  -h, --help          show this help\n"
         "  -V, --version       show the version\n"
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
         "  printf '229.885\\n' | tarvenix-calc --scale h0 --reverse\n";
}

}  // namespace tarvenix::cli
