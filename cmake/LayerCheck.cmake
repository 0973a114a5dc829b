# SPDX-License-Identifier: GPL-3.0-or-later
# Runs check_layers.cmake over the source tree when the project is configured,
# and again before anything builds whenever a source file of a checked folder
# changes, whichever parts of the project are switched on.
set(TARVENIX_CHECKED_FOLDERS core notation cli widgets lang banners ui app)
set(layer_globs "")
foreach(folder IN LISTS TARVENIX_CHECKED_FOLDERS)
  list(APPEND layer_globs ${PROJECT_SOURCE_DIR}/${folder}/*.h ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
endforeach()
file(GLOB_RECURSE layer_sources CONFIGURE_DEPENDS ${layer_globs})

execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -P ${CMAKE_CURRENT_LIST_DIR}/check_layers.cmake
                RESULT_VARIABLE layer_check_result ERROR_VARIABLE layer_check_output)
if(NOT layer_check_result EQUAL 0)
  message(FATAL_ERROR "${layer_check_output}")
endif()

set(layer_stamp ${PROJECT_BINARY_DIR}/layer_check.stamp)
add_custom_command(
  OUTPUT ${layer_stamp}
  COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -P ${CMAKE_CURRENT_LIST_DIR}/check_layers.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${layer_stamp}
  DEPENDS ${layer_sources} ${CMAKE_CURRENT_LIST_DIR}/check_layers.cmake
  COMMENT "Checking that every include keeps to the layers"
  VERBATIM)
# Every library of the project depends on this target (see core/ and cli/),
# so a broken rule stops the build before anything compiles.
add_custom_target(tarvenix_layer_check ALL DEPENDS ${layer_stamp})
