# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every C++ file of the tree is formatted as .clang-format says.
# Usage: cmake -DROOT=<source tree> -DCLANG_FORMAT=<program> -P check_format.cmake
# Names each file that clang-format would change; exits with 77 (a skipped
# test) when no clang-format is given.
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -DCLANG_FORMAT=<program> -P check_format.cmake")
endif()
if(NOT CLANG_FORMAT)
  message("clang-format was not found when the project was configured; the format is not checked")
  cmake_language(EXIT 77)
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
