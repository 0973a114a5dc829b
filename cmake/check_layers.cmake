# Checks that no source file includes a project header from a layer above
# its own. Usage: cmake -DROOT=<source tree> -P check_layers.cmake
# Each folder may include headers from the folders listed before it and from
# itself; the list runs from the bottom layer to the top.
if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -P check_layers.cmake")
endif()

set(layers core widgets lang banners ui app)

set(faults "")
set(allowed "")
foreach(layer IN LISTS layers)
  list(APPEND allowed ${layer})
  file(GLOB_RECURSE sources "${ROOT}/${layer}/*.h" "${ROOT}/${layer}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" header "${line}")
      string(REGEX REPLACE "/.*$" "" folder "${header}")
      list(FIND layers ${folder} position)
      list(FIND allowed ${folder} permitted)
      if(position GREATER_EQUAL 0 AND permitted LESS 0)
        file(RELATIVE_PATH name "${ROOT}" "${source}")
        string(APPEND faults "\n  ${name} includes ${header} (layer ${folder} is above ${layer})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes that reach up a layer:${faults}")
endif()
