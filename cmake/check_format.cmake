# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every C++ file of the tree is formatted as .clang-format says.
# Usage: cmake -DROOT=<source tree> -DCLANG_FORMAT=<program> -P check_format.cmake
# Names each file that clang-format would change. Without a clang-format it
# says so in the line kFormatNotChecked below and ends without a fault: the
# ctest code_is_formatted counts that line as a skip (SKIP_REGULAR_EXPRESSION;
# CMake 3.25 has no way for a script to end with an exit status of its own).
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -DCLANG_FORMAT=<program> -P check_format.cmake")
endif()
if(NOT CLANG_FORMAT)
  message("clang-format was not found when the project was configured: FORMAT NOT CHECKED")
  return()
endif()

set(globs "")
foreach(folder core notation cli widgets lang banners ui app resources tests bench fuzz web)
  list(APPEND globs "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
endforeach()
file(GLOB_RECURSE sources ${globs})

# One run over every file; clang-format names each file it would change.
execute_process(COMMAND ${CLANG_FORMAT} --style=file --dry-run --Werror ${sources}
                WORKING_DIRECTORY "${ROOT}" RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE report)
if(NOT result EQUAL 0)
  string(REGEX MATCHALL "[^\n]+:[0-9]+:[0-9]+: (error|warning):" places "${report}")
  set(unformatted "")
  foreach(place IN LISTS places)
    string(REGEX REPLACE ":[0-9]+:[0-9]+: (error|warning):$" "" source "${place}")
    file(RELATIVE_PATH name "${ROOT}" "${source}")
    list(APPEND unformatted "${name}")
  endforeach()
  list(REMOVE_DUPLICATES unformatted)
  list(JOIN unformatted "\n  " unformatted)
  message(FATAL_ERROR "Files clang-format would change (clang-format -i FILE):\n  ${unformatted}")
endif()
