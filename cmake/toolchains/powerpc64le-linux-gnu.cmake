# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-building for little-endian 64-bit POWER (Debian's ppc64el) with
# g++-powerpc64le-linux-gnu; programs run under qemu-ppc64le. long double is
# IBM's double-double there.
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(TARVENIX_CROSS_TRIPLET powerpc64le-linux-gnu)
set(TARVENIX_CROSS_QEMU qemu-ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/debian_cross.cmake)
