# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the format check as a build without clang-format does and expects it to
# end without a fault, saying that the format was not checked (the line that
# turns code_is_formatted into a skip).
# Usage: cmake -DCHECK=<check_format.cmake> -DROOT=<tree> -P expect_format_skip.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${ROOT} -DCLANG_FORMAT=TARVENIX_CLANG_FORMAT-NOTFOUND -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the format check without clang-format ended with ${result}:\n${out}")
endif()
string(FIND "${out}" "FORMAT NOT CHECKED" at)
if(at LESS 0)
  message(FATAL_ERROR "the format check without clang-format did not say that it skipped:\n${out}")
endif()
