# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the layer check on a tree with known faults and expects every fault to
# be named, and nothing that is allowed.
# Usage: cmake -DCHECK=<check_layers.cmake> -DROOT=<tree> -P expect_faults.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${ROOT} -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(result EQUAL 0)
  message(FATAL_ERROR "the layer check passed a tree that breaks the layers:\n${out}")
endif()
set(expected
  "lang/quoted.cpp includes ui/main_window.h (lang/ may not use ui/)"
  "lang/angled.cpp includes ui/about_box.h (lang/ may not use ui/)"
  "lang/relative.cpp includes ../ui/save_results.h (lang/ may not use ui/)"
  "core/uses_tool.cpp includes cli/options.h (core/ may not use cli/)"
  "cli/uses_window.cpp includes widgets/save_dialog.h (cli/ may not use widgets/)"
  "notation/uses_tool.cpp includes cli/options.h (notation/ may not use cli/)")
foreach(fault IN LISTS expected)
  string(FIND "${out}" "${fault}" at)
  if(at LESS 0)
    message(FATAL_ERROR "not named: ${fault}\n${out}")
  endif()
endforeach()
foreach(allowed "lang/translator.h" "QtWidgets" "widgets/component_lookup.h" "core/units.h")
  string(FIND "${out}" "${allowed}" at)
  if(at GREATER_EQUAL 0)
    message(FATAL_ERROR "an allowed include was named: ${allowed}\n${out}")
  endif()
endforeach()
