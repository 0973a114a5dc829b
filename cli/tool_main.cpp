// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/tool_main.h"

#include <csignal>
#include <cstdio>
#include <exception>
#include <new>

#include "cli/named_scale_option.h"
#include "cli/options.h"
#include "cli/scale_question_option.h"
#include "cli/unit_list.h"

namespace tarvenix::cli {

namespace {

int Main(const std::vector<std::string>& args, std::size_t blockSize) {
  if (const auto answered = AnswerScaleQuestion(args)) return *answered;
  const auto parsed = ParseOptions(args);
  if (!parsed.options) {
    Report(parsed.error + "\nTry 'tarvenix-calc --help'.");
    return kExitUsage;
  }
  if (parsed.options->help) {
    std::fputs(UsageText().c_str(), stdout);
    return kExitDone;
  }
  if (parsed.options->listScales) {
    std::fputs(NamedScaleList().c_str(), stdout);
    return kExitDone;
  }
  if (parsed.options->listUnits) {
    std::fputs(UnitList().c_str(), stdout);
    return kExitDone;
  }
  if (parsed.options->version) {
    std::puts(kVersionText);
    return kExitDone;
  }
  return RunTool(*parsed.options, blockSize);
}

}  // namespace

int ToolMain(const std::vector<std::string>& args, std::size_t blockSize) {
  // A write past a file-size limit (ulimit -f) fails with EFBIG, reported with
  // status 2 like any failed write, instead of ending the tool by SIGXFSZ.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    return Main(args, blockSize);
  } catch (const std::bad_alloc&) {
    Report("out of memory");
  } catch (const std::exception& e) {
    Report(e.what());
  } catch (...) {
    Report("unexpected failure");
  }
  return kExitUsage;
}

}  // namespace tarvenix::cli
