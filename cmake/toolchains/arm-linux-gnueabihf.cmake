# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-building for 32-bit ARM with hardware floating point (Debian's armhf)
# with g++-arm-linux-gnueabihf; programs run under qemu-arm. long double is
# the 64-bit double there, and the compiler has no 128-bit integer type.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(TARVENIX_CROSS_TRIPLET arm-linux-gnueabihf)
set(TARVENIX_CROSS_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian_cross.cmake)
