# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-building for 64-bit ARM (Debian's arm64) with g++-aarch64-linux-gnu;
# programs run under qemu-aarch64. long double is IEEE binary128 there.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(TARVENIX_CROSS_TRIPLET aarch64-linux-gnu)
set(TARVENIX_CROSS_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian_cross.cmake)
