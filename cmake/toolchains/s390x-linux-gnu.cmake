# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-building for IBM Z (Debian's s390x) with g++-s390x-linux-gnu; programs
# run under qemu-s390x. The one big-endian processor among the checked ones;
# long double is the 128-bit IEEE format there.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(TARVENIX_CROSS_TRIPLET s390x-linux-gnu)
set(TARVENIX_CROSS_QEMU qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/debian_cross.cmake)
