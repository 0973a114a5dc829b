// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/block_pipeline.h"

namespace tarvenix::cli {

// Runs work_ on a fixed set of threads that share one queue and one mutex. Submit queues a pointer
// to the job, Serve takes the oldest and works on it outside the lock, and Wait sleeps until that
// job is done.
BlockPipeline::BlockPipeline(unsigned threads, Work work) : work_(std::move(work)) {
  threads_.reserve(threads);
  try {
    for (unsigned i = 0; i < threads; ++i) threads_.emplace_back(&BlockPipeline::Serve, this);
  } catch (...) {
    // The destructor does not run when a constructor throws, and destroying a joinable std::thread
    // ends the program, so threads already started are joined here.
    Stop();
    throw;
  }
}

BlockPipeline::~BlockPipeline() { Stop(); }

void BlockPipeline::Stop() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  jobWaiting_.notify_all();
  for (std::thread& thread : threads_) {
    if (thread.joinable()) thread.join();
  }
}

void BlockPipeline::Submit(BlockJob& job) {
  {
    const std::lock_guard lock(mutex_);
    waiting_.push_back(&job);
  }
  jobWaiting_.notify_one();
}

void BlockPipeline::Wait(const BlockJob& job) {
  std::unique_lock lock(mutex_);
  jobDone_.wait(lock, [&] { return job.done; });
}

void BlockPipeline::Serve() {
  for (;;) {
    BlockJob* job;
    {
      std::unique_lock lock(mutex_);
      jobWaiting_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
      if (stopping_) return;
      job = waiting_.front();
      waiting_.pop_front();
    }
    try {
      work_(*job);
    } catch (...) {
      job->error = std::current_exception();
    }
    {
      const std::lock_guard lock(mutex_);
      // Set under the mutex, so a caller whose Wait returns also sees the result and error written
      // before it.
      job->done = true;
    }
    jobDone_.notify_all();
  }
}

}  // namespace tarvenix::cli
