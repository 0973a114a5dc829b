// SPDX-License-Identifier: GPL-3.0-or-later
#include "failing_allocation.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace tarvenix::testing {
namespace {

// Zero stands for "nothing armed", so arming with a size of 0 has no effect.
constexpr std::size_t kDisarmed = 0;
std::atomic<std::size_t> armedSize{kDisarmed};
std::atomic<bool> failed{false};

void* Allocate(std::size_t bytes) {
  std::size_t armed = armedSize.load(std::memory_order_relaxed);
  // The exchange disarms in the same step as it claims the failure, so with several threads
  // allocating only one gets the exception. Armed with 1000, a request for 999 bytes passes.
  if (armed != kDisarmed && bytes >= armed && armedSize.compare_exchange_strong(armed, kDisarmed)) {
    failed = true;
    throw std::bad_alloc();
  }
  // malloc(0) may return null, which would look like a lack of memory here, so one byte is
  // requested instead.
  if (void* memory = std::malloc(bytes == 0 ? 1 : bytes)) return memory;
  throw std::bad_alloc();
}

}  // namespace

void FailNextAllocationOfAtLeast(std::size_t bytes) {
  // Reset before arming, or a failure in between could be wiped out.
  failed = false;
  armedSize = bytes;
}

bool AllocationFailed() { return failed; }

}  // namespace tarvenix::testing

// The program's allocations, in this test program, go through the hook.
void* operator new(std::size_t bytes) { return tarvenix::testing::Allocate(bytes); }
void* operator new[](std::size_t bytes) { return tarvenix::testing::Allocate(bytes); }
// Matches Allocate, which takes its memory from malloc.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
