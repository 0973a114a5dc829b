// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Running out of memory on demand: while armed, the next allocation through
// operator new of at least the armed size throws std::bad_alloc, exactly as
// when the system has no more memory to give; every other allocation and
// every allocation after that one go through as usual.

#include <cstddef>

namespace tarvenix::testing {

void FailNextAllocationOfAtLeast(std::size_t bytes);
// Whether the armed failure has happened (and so is no longer armed).
bool AllocationFailed();

}  // namespace tarvenix::testing
