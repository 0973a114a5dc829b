# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that no source file includes a project header from a folder its own
# folder may not use. Usage: cmake -DROOT=<source tree> -P check_layers.cmake
#
# The rule book, one line a folder: the folder, then the folders it may
# include from besides itself. The core stands alone; the modeller's notation
# sits on it, and the tool on both;
# the window's layers run from widgets/ at the bottom to app/ at the top, each
# using only the ones below it; the web page uses the core, the notation,
# the languages' texts and the components' names they give. Tests,
# benchmarks and the fuzz target may use anything and are not checked.
#
# Every spelling of an include is judged: "ui/main_window.h",
# <ui/main_window.h> and "../ui/main_window.h" (a path relative to the
# including file is resolved first).
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -P check_layers.cmake")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

set(rules
  "core:"
  "notation:core"
  "cli:core notation"
  "widgets:core"
  "lang:core widgets"
  "banners:core widgets lang"
  "ui:core notation widgets lang banners"
  "app:core notation widgets lang banners ui"
  "web:core notation widgets lang")

set(folders "")
foreach(rule IN LISTS rules)
  string(REGEX REPLACE ":.*$" "" folder "${rule}")
  string(REGEX REPLACE "^[^:]*:" "" uses "${rule}")
  string(REPLACE " " ";" uses "${uses}")
  list(APPEND folders ${folder})
  set(uses_${folder} ${folder} ${uses})
endforeach()

# The folder of the tree that an include names, or "" when it names none.
function(included_folder source header out)
  get_filename_component(source_dir "${source}" DIRECTORY)
  if(header MATCHES "^\\.\\.?/" OR EXISTS "${source_dir}/${header}")
    get_filename_component(target "${source_dir}/${header}" ABSOLUTE)
    file(RELATIVE_PATH target "${ROOT}" "${target}")
  else()
    set(target "${header}")
  endif()
  if(target MATCHES "^([^/.][^/]*)/")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

set(faults "")
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE sources "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]+[\">]")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[^\"<]*[\"<]([^\">]+)[\">].*$" "\\1" header "${line}")
      included_folder("${source}" "${header}" target)
      if(target STREQUAL "" OR NOT target IN_LIST folders)
        continue()
      endif()
      if(NOT target IN_LIST uses_${folder})
        file(RELATIVE_PATH name "${ROOT}" "${source}")
        string(APPEND faults "\n  ${name} includes ${header} (${folder}/ may not use ${target}/)")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes that break the layers:${faults}")
endif()
