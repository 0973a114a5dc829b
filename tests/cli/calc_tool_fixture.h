// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the tarvenix-calc program as a user would and collects its output,
// error text and exit status.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace tarvenix::testing {

namespace fs = std::filesystem;

struct Result {
  int status = -1;
  std::string out;
  std::string err;
};

inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// How to start the tool beyond its arguments.
struct Launch {
  std::optional<fs::path> input;       // standard input; none: closed
  fs::path out;                        // standard output; empty: collected
  std::vector<std::string> variables;  // "NAME=value" added to the environment
  std::string shellPrefix;             // run through /bin/sh with this before the tool ("ulimit -v 1000; ")
  std::size_t blockSize = 0;           // the tool's own; else read in blocks of this many bytes
};

class CalcTool : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tarvenix-calc-test-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path File(const std::string& name, const std::string& text) {
    const fs::path path = dir_ / name;
    WriteFile(path, text);
    return path;
  }

  // Runs the tool with `args`, standard input from `input`, standard output
  // into `out`.
  Result Run(const std::vector<std::string>& args, const std::string& input = "", fs::path out = {}) {
    return RunWith(args, {File("stdin", input), std::move(out), {}, {}});
  }

  Result RunWith(const std::vector<std::string>& args, Launch launch) {
    const fs::path err = dir_ / "stderr";
    const bool ownOut = launch.out.empty();
    if (ownOut) launch.out = dir_ / "stdout";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (launch.input) {
      posix_spawn_file_actions_addopen(&actions, 0, launch.input->c_str(), O_RDONLY, 0);
    } else {
      posix_spawn_file_actions_addclose(&actions, 0);
    }
    posix_spawn_file_actions_addopen(&actions, 1, launch.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> all{TARVENIX_CALC};
    if (launch.blockSize != 0) all = {TARVENIX_CALC_IN_BLOCKS, std::to_string(launch.blockSize)};
    if (!launch.shellPrefix.empty())
      all.insert(all.begin(), {"/bin/sh", "-c", launch.shellPrefix + "exec \"$0\" \"$@\""});
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The launch's variables take the place of inherited ones of the same
    // name (getenv finds the first).
    std::vector<std::string> variables;
    const auto named = [](const std::string& variable, const std::string& other) {
      const std::size_t equals = other.find('=');
      return variable.compare(0, equals + 1, other, 0, equals + 1) == 0;
    };
    for (char** v = environ; *v != nullptr; ++v) {
      const std::string inherited(*v);
      if (std::none_of(launch.variables.begin(), launch.variables.end(),
                       [&](const std::string& own) { return named(inherited, own); })) {
        variables.push_back(inherited);
      }
    }
    variables.insert(variables.end(), launch.variables.begin(), launch.variables.end());
    std::vector<char*> envp;
    for (std::string& v : variables) envp.push_back(v.data());
    envp.push_back(nullptr);
    pid_t pid;
    Result result;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
      int status = 0;
      waitpid(pid, &status, 0);
      result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    if (ownOut) result.out = ReadFile(launch.out);
    result.err = ReadFile(err);
    return result;
  }

  fs::path dir_;
};

}  // namespace tarvenix::testing
