# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-building for 64-bit ARM with Debian's cross compiler
# (g++-aarch64-linux-gnu); programs run under qemu-user (qemu-aarch64) with
# the cross libraries of /usr/aarch64-linux-gnu. The window needs Qt for arm64:
# configure with -DTARVENIX_BUILD_GUI=OFF.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Test programs, also the ones ctest discovers, run through the emulator.
find_program(TARVENIX_QEMU_AARCH64 qemu-aarch64)
if(TARVENIX_QEMU_AARCH64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TARVENIX_QEMU_AARCH64} -L /usr/aarch64-linux-gnu)
endif()
