// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Worker threads that convert blocks of lines; the caller hands the blocks in
// input order and takes each one back, in the same order, once it is done.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "cli/block_conversion.h"

namespace tarvenix::cli {

struct BlockJob {
  std::string text;
  std::size_t source = 0;
  BlockResult result;
  std::exception_ptr error;  // what the conversion threw
  bool done = false;
};

class BlockPipeline {
 public:
  using Work = std::function<void(BlockJob&)>;
  BlockPipeline(unsigned threads, Work work);
  // Stops the workers: blocks not yet taken are left alone.
  ~BlockPipeline();
  BlockPipeline(const BlockPipeline&) = delete;
  BlockPipeline& operator=(const BlockPipeline&) = delete;

  // `job` must stay alive until Wait has returned for it or the pipeline is gone.
  void Submit(BlockJob& job);
  void Wait(const BlockJob& job);

 private:
  void Serve();
  void Stop();

  Work work_;
  std::mutex mutex_;
  std::condition_variable jobWaiting_;
  std::condition_variable jobDone_;
  std::deque<BlockJob*> waiting_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace tarvenix::cli
