// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text of a line too long to hold in memory, kept while it is read: the
// first part in memory, the rest in an unnamed temporary file.

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tarvenix::cli {

// The temporary file failed (folder missing or full, a read error).
class SpillError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class LineSpill {
 public:
  explicit LineSpill(std::size_t inMemory) : inMemory_(inMemory) {}
  ~LineSpill();
  LineSpill(const LineSpill&) = delete;
  LineSpill& operator=(const LineSpill&) = delete;

  // Throws SpillError when the temporary file fails.
  void Append(std::string_view piece);

  // Hands the whole text back piece by piece. Throws SpillError.
  void ForEachPiece(const std::function<void(std::string_view)>& onPiece) const;

 private:
  std::size_t inMemory_;
  std::string head_;
  int fd_ = -1;
};

}  // namespace tarvenix::cli
