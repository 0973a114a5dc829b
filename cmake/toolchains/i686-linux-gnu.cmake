# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-building for 32-bit x86 (Debian's i386) with g++-i686-linux-gnu;
# programs run under qemu-i386. The x87 unit is there: the hardware path, on a
# processor whose compiler has no 128-bit integer type.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(TARVENIX_CROSS_TRIPLET i686-linux-gnu)
set(TARVENIX_CROSS_QEMU qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/debian_cross.cmake)
