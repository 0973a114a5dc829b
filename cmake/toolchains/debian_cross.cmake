# SPDX-License-Identifier: GPL-3.0-or-later
# What the cross-building toolchain files share: Debian's cross compiler for
# the triplet TARVENIX_CROSS_TRIPLET, its libraries under /usr/<triplet>, and
# test programs (also the ones ctest discovers) run under the qemu-user
# emulator TARVENIX_CROSS_QEMU. The window needs Qt for the target: configure
# with -DTARVENIX_BUILD_GUI=OFF.
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${TARVENIX_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${TARVENIX_CROSS_TRIPLET}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${TARVENIX_CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(TARVENIX_QEMU_${CMAKE_SYSTEM_PROCESSOR} ${TARVENIX_CROSS_QEMU})
if(TARVENIX_QEMU_${CMAKE_SYSTEM_PROCESSOR})
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TARVENIX_QEMU_${CMAKE_SYSTEM_PROCESSOR}} -L /usr/${TARVENIX_CROSS_TRIPLET})
endif()
