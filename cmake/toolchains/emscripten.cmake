# SPDX-License-Identifier: GPL-3.0-or-later
# Building for WebAssembly with Debian's emscripten: the core, the modeller's
# notation, the tool (run under Node.js) and the web page (web/). The core
# computes in software extended precision there (no x87 unit). C++ exceptions
# are on, compiled and linked (emscripten switches them off by default, and a
# floating-point fault is an exception), as WebAssembly's own exceptions:
# emscripten's other kind routes every call that may throw through
# JavaScript, which made the page's start and every run several times slower.
# Configure with
# -DTARVENIX_BUILD_GUI=OFF -DTARVENIX_BUILD_TESTS=OFF -DTARVENIX_BUILD_BENCH=OFF.
if(NOT DEFINED ENV{EMSCRIPTEN_ROOT} AND EXISTS /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
  set(TARVENIX_EMSCRIPTEN_ROOT /usr/share/emscripten)
else()
  set(TARVENIX_EMSCRIPTEN_ROOT $ENV{EMSCRIPTEN_ROOT})
endif()
include(${TARVENIX_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake)

set(CMAKE_C_FLAGS_INIT "-fwasm-exceptions")
set(CMAKE_CXX_FLAGS_INIT "-fwasm-exceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions")

# Programs run under Node.js. emscripten 3.1.6's output needs Node.js's own
# fetch switched off (Node.js 18 and later), and emscripten's scripts find
# their modules under /usr/share/nodejs when Node.js is not Debian's.
find_program(TARVENIX_NODE node)
if(TARVENIX_NODE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs ${TARVENIX_NODE}
                                    --no-experimental-fetch)
endif()
# emscripten's own scripts run while linking, too.
set(CMAKE_C_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
