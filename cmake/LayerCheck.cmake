# Runs check_layers.cmake over the source tree before the window layers
# build, and again whenever a source file of a layer changes.
set(TARVENIX_LAYERS core widgets lang banners ui app)
set(layer_globs "")
foreach(layer IN LISTS TARVENIX_LAYERS)
  list(APPEND layer_globs ${PROJECT_SOURCE_DIR}/${layer}/*.h ${PROJECT_SOURCE_DIR}/${layer}/*.cpp)
endforeach()
file(GLOB_RECURSE layer_sources CONFIGURE_DEPENDS ${layer_globs})

set(layer_stamp ${PROJECT_BINARY_DIR}/layer_check.stamp)
add_custom_command(
  OUTPUT ${layer_stamp}
  COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -P ${CMAKE_CURRENT_LIST_DIR}/check_layers.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${layer_stamp}
  DEPENDS ${layer_sources} ${CMAKE_CURRENT_LIST_DIR}/check_layers.cmake
  COMMENT "Checking that no include reaches up a layer"
  VERBATIM)
add_custom_target(tarvenix_layer_check DEPENDS ${layer_stamp})
