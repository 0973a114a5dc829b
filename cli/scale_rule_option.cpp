// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/scale_rule_option.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "notation/scale_rule.h"

namespace tarvenix::cli {

namespace {

using notation::RuleMarkUnit;

// Turns the rule settings into one SVG drawing, and writes finished bytes to a file or standard
// output. ScaleRuleSvg checks the mark unit, then the length, then the row length, lays out one
// rule per scale and draws them together. WriteOutputFile takes any bytes and knows nothing of
// rules. Both return nothing on success and a message on failure, so the first problem met is the
// one reported.
std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string MarkNames() {
  std::string names;
  for (const RuleMarkUnit& unit : notation::kRuleMarkUnits) {
    names += (names.empty() ? "" : ", ") + std::string(unit.abbreviation);
  }
  return names;
}

std::string LengthLimits() {
  return " (from " + notation::MillimetreText(notation::kShortestRuleMicrometres) + " to " +
         notation::MillimetreText(notation::kLongestRuleMicrometres) + " mm, with its unit: \"300 mm\", \"12 in\")";
}

// A length on paper in whole micrometres, within the rule's limits.
std::optional<std::int64_t> Micrometres(const std::string& text, bool decimalComma) {
  const auto micrometres = notation::ReadRuleLength(text, decimalComma);
  // Both limits are themselves allowed. Unreadable text and a length out of range give the same
  // empty result, so the caller's one message has to cover both.
  if (!micrometres || *micrometres < notation::kShortestRuleMicrometres ||
      *micrometres > notation::kLongestRuleMicrometres) {
    return std::nullopt;
  }
  return micrometres;
}

// Returns 0 or the errno of the failed write. A write may take fewer bytes than asked: with 10
// bytes and 4 taken, the next call starts at offset 4 with 6 left.
int WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

std::string Reason(const std::string& path, int error) {
  return "cannot write " + Quoted(path) + ": " + std::strerror(error);
}

}  // namespace

std::optional<std::string> ScaleRuleSvg(std::span<const notation::ScaleRatio> scales, const RuleSettings& settings,
                                        std::string& svg) {
  const std::string marksText = settings.marks.value_or(std::string(notation::kDefaultRuleMarks));
  const RuleMarkUnit* unit = notation::RuleMarkUnitByName(marksText);
  if (unit == nullptr) return "--marks " + Quoted(marksText) + " is not a mark unit; write one of " + MarkNames();
  const std::string lengthText = settings.length.value_or(std::string(notation::kDefaultRuleLength));
  const auto length = Micrometres(lengthText, settings.decimalComma);
  if (!length) return "--length " + Quoted(lengthText) + " is not a rule's length" + LengthLimits();
  std::int64_t row = 0;
  if (settings.rowLength) {
    const auto rowLength = Micrometres(*settings.rowLength, settings.decimalComma);
    if (!rowLength) return "--row-length " + Quoted(*settings.rowLength) + " is not a row's length" + LengthLimits();
    row = *rowLength;
  }
  std::vector<notation::RuleLayout> rules;
  for (const notation::ScaleRatio& scale : scales) {
    notation::RuleResult result = notation::LayOutRule(scale, *unit, *length);
    if (!result.layout) {
      return "at " + notation::RatioText(scale) + " one " + std::string(unit->abbreviation) +
             " is too small to mark on paper; choose larger --marks";
    }
    rules.push_back(std::move(*result.layout));
  }
  // Reached only when every scale has a layout, so `svg` keeps its old content on each error
  // return. A `row` of 0 stands for no row length given.
  svg = notation::RuleSvg(notation::DrawRules(rules, row));
  return std::nullopt;
}

std::optional<std::string> WriteOutputFile(const std::string& path, const std::string& bytes) {
  if (path == "-") {
    // fwrite may only fill the stdio buffer, so the flush is needed to learn that the write itself
    // failed.
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0) {
      return std::string("cannot write to standard output");
    }
    return std::nullopt;
  }
  struct stat existing {};
  const bool exists = ::stat(path.c_str(), &existing) == 0;
  if (exists && !S_ISREG(existing.st_mode)) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return Reason(path, errno);
    const int error = WriteAll(fd, bytes);
    const int closed = ::close(fd) == 0 ? 0 : errno;
    if (error != 0 || closed != 0) return Reason(path, error != 0 ? error : closed);
    return std::nullopt;
  }
  // Beside the file, so the rename stays on its file system.
  std::string temporary = path + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return Reason(path, errno);
  int error = WriteAll(fd, bytes);
  if (error == 0) {
    // mkstemp creates the file for its owner alone, so the permission bits of the file being
    // replaced are carried over.
    mode_t mode = existing.st_mode & 07777;
    if (!exists) {
      // The mask can only be read by setting it, hence the second call that puts it back. With a
      // mask of 022 a new file gets 0666 & ~022 = 0644.
      const mode_t mask = ::umask(0);
      ::umask(mask);
      mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0) error = errno;
  }
  // The data has to reach the disk before the rename, or a crash could leave the path naming an
  // incomplete file.
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  // The descriptor is closed even after an earlier error, and that first error is the one kept for
  // the message.
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    return Reason(path, error);
  }
  return std::nullopt;
}

}  // namespace tarvenix::cli
