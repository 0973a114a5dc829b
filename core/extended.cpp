// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/extended.h"

#include <string>

namespace tarvenix::x87 {

#ifdef TARVENIX_X87_EXTENDED

namespace {

// The protected-mode x87 environment as FNSTENV stores it.
struct Environment {
  std::uint32_t control;
  std::uint32_t status;
  std::uint32_t tag;
  std::uint32_t rest[4];
};

}  // namespace

void RestoreFlags(std::uint16_t flags) {
  Environment env;
  asm volatile("fnstenv %0" : "=m"(env));  // also masks every exception; fldenv restores the mask
  env.status = (env.status & ~static_cast<std::uint32_t>(kAllFlags | 0x80)) | (flags & kAllFlags);
  asm volatile("fldenv %0" : : "m"(env));
}

#endif

void ThrowFault(std::uint16_t statusWord) {
  ClearFlags();
  if (statusWord & kOverflow) {
    throw Error(std::string(kOverflowText));
  }
  if (statusWord & kZeroDivide) {
    throw Error(std::string(kDivisionByZeroText));
  }
  throw Error(std::string(kInvalidOperationText));
}

}  // namespace tarvenix::x87
