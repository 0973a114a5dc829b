// tarvenix-calc: the Calculate command for files and pipes.

#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "cli/named_scale_option.h"
#include "cli/options.h"
#include "cli/tool_run.h"

namespace {

int Main(const std::vector<std::string>& args) {
  const auto parsed = tarvenix::cli::ParseOptions(args);
  if (!parsed.options) {
    tarvenix::cli::Report(parsed.error + "\nTry 'tarvenix-calc --help'.");
    return tarvenix::cli::kExitUsage;
  }
  if (parsed.options->help) {
    std::fputs(tarvenix::cli::UsageText().c_str(), stdout);
    return tarvenix::cli::kExitDone;
  }
  if (parsed.options->listScales) {
    std::fputs(tarvenix::cli::NamedScaleList().c_str(), stdout);
    return tarvenix::cli::kExitDone;
  }
  if (parsed.options->version) {
    std::puts(tarvenix::cli::kVersionText);
    return tarvenix::cli::kExitDone;
  }
  return tarvenix::cli::RunTool(*parsed.options);
}

}  // namespace

// Whatever goes wrong ends with a message and exit status 2, never with an
// uncaught exception.
int main(int argc, char** argv) {
  try {
    return Main(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::bad_alloc&) {
    tarvenix::cli::Report("out of memory");
  } catch (const std::exception& e) {
    tarvenix::cli::Report(e.what());
  } catch (...) {
    tarvenix::cli::Report("unexpected failure");
  }
  return tarvenix::cli::kExitUsage;
}
