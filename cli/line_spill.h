#pragma once
// The text of a line too long to hold in memory, kept while it is read: the
// first part in memory, the rest in an unnamed temporary file.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace tarvenix::cli {

class LineSpill {
 public:
  explicit LineSpill(std::size_t inMemory) : inMemory_(inMemory) {}
  ~LineSpill();
  LineSpill(const LineSpill&) = delete;
  LineSpill& operator=(const LineSpill&) = delete;

  // Throws std::runtime_error when the temporary file fails.
  void Append(std::string_view piece);

  // Hands the whole text back piece by piece.
  void ForEachPiece(const std::function<void(std::string_view)>& onPiece) const;

 private:
  std::size_t inMemory_;
  std::string head_;
  int fd_ = -1;
};

}  // namespace tarvenix::cli
