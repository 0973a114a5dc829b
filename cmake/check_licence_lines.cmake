# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every source file carries the project's licence as an SPDX line
# at its top (after a "#!" line).
# Usage: cmake -DROOT=<source tree> -P check_licence_lines.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -P check_licence_lines.cmake")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

set(globs "")
foreach(folder core notation cli widgets lang banners ui app resources tests bench fuzz cmake scripts packaging debian web)
  foreach(pattern *.h *.c *.cpp *.cmake *.sh *.py *.bash-completion CMakeLists.txt)
    list(APPEND globs "${ROOT}/${folder}/${pattern}")
  endforeach()
endforeach()
file(GLOB_RECURSE sources ${globs})
list(APPEND sources "${ROOT}/CMakeLists.txt")
if(EXISTS "${ROOT}/debian/rules")
  list(APPEND sources "${ROOT}/debian/rules")
endif()

set(missing "")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" head LIMIT_COUNT 2)
  string(FIND "${head}" "SPDX-License-Identifier: GPL-3.0-or-later" at)
  if(at LESS 0)
    file(RELATIVE_PATH name "${ROOT}" "${source}")
    string(APPEND missing "\n  ${name}")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "Files without the line \"SPDX-License-Identifier: GPL-3.0-or-later\" at their top:${missing}")
endif()
