# SPDX-License-Identifier: GPL-3.0-or-later
# The window program `tarvenix`, built in layers, each a library that links
# only the layers below it:
#   widgets/  what every window shares: components by name, their text
#             properties, the caption panel, the save dialog, fonts, colours
#   lang/     the translator, the language tables and the language in effect
#   banners/  the banner store and the rotating banner
#   ui/       the main window and the about box (window/), long jobs
#             (long_jobs/), the fields' guards (input_guards/), printing and
#             saving (output/), accessibility and colours (access/)
#   app/      main()
find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport Svg)

set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTORCC ON)

# The pictures of the toolbar, the menu, the flags and the banners. Their
# objects go into every program linking the lang layer (or a layer above it), so the
# resources register themselves without an explicit initialisation call.
add_library(tarvenix_artwork OBJECT ${PROJECT_SOURCE_DIR}/resources/artwork.qrc)
target_link_libraries(tarvenix_artwork PRIVATE Qt6::Core)

# The SVG pictures drawn beforehand at the sizes the window shows them
# (widgets/drawn_icons.h): resource name, file, sizes in pixels. A size not
# listed here is drawn from the SVG file when it is needed.
add_executable(tarvenix_draw_icons ${PROJECT_SOURCE_DIR}/resources/draw_icons.cpp)
target_link_libraries(tarvenix_draw_icons PRIVATE Qt6::Gui Qt6::Svg)
set(drawn_icons :/icons/tarvenix.svg icons/tarvenix.svg 16,32,48,64)
# Every language's flag, at the Language menu's size.
file(GLOB flag_pictures RELATIVE ${PROJECT_SOURCE_DIR}/resources CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/resources/icons/flags/*.svg)
foreach(flag IN LISTS flag_pictures)
  get_filename_component(flag_name ${flag} NAME)
  list(APPEND drawn_icons :/flags/${flag_name} ${flag} 18)
endforeach()
foreach(n 0 1 2 3 4 5 6 7)
  list(APPEND drawn_icons :/icons/toolbar/tb${n}.svg icons/toolbar/tb${n}.svg 36)
endforeach()
foreach(n 3 4 5 6 7)
  list(APPEND drawn_icons :/icons/menu/mn${n}.svg icons/menu/mn${n}.svg 18)
endforeach()
set(drawn_icon_files "")
foreach(item IN LISTS drawn_icons)
  if(item MATCHES "^icons/")
    list(APPEND drawn_icon_files ${PROJECT_SOURCE_DIR}/resources/${item})
  endif()
endforeach()
set(drawn_icons_table ${PROJECT_BINARY_DIR}/generated/drawn_icons_table.cpp)
add_custom_command(OUTPUT ${drawn_icons_table}
  COMMAND tarvenix_draw_icons ${drawn_icons_table} ${drawn_icons}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/resources
  DEPENDS tarvenix_draw_icons ${drawn_icon_files}
  COMMENT "Drawing the SVG pictures at the window's sizes"
  VERBATIM)
target_sources(tarvenix_artwork PRIVATE ${drawn_icons_table})
target_include_directories(tarvenix_artwork PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(tarvenix_artwork PRIVATE Qt6::Gui)

add_subdirectory(widgets)
add_subdirectory(lang)
add_subdirectory(banners)
add_subdirectory(ui)
add_subdirectory(app)
if(TARVENIX_BUILD_TESTS)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  find_package(GTest REQUIRED)
  include(GoogleTest)
  # A test program of one layer: its tests, linked with that layer's library
  # and nothing above it, run on the offscreen platform.
  function(tarvenix_layer_tests name library)
    add_executable(${name} ${ARGN} ${PROJECT_SOURCE_DIR}/tests/gui/gui_test_main.cpp)
    target_link_libraries(${name} PRIVATE ${library} GTest::gtest)
    gtest_discover_tests(${name}
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
      DISCOVERY_MODE PRE_TEST
    )
  endfunction()
  add_subdirectory(tests/widgets)
  add_subdirectory(tests/lang)
  add_subdirectory(tests/banners)
  add_subdirectory(tests/gui)
  add_subdirectory(tests/print)
endif()
if(TARVENIX_BUILD_BENCH)
  add_subdirectory(bench/gui)
endif()

# The desktop entry and the icon under the program's id.
configure_file(resources/tarvenix.desktop.in ${PROJECT_BINARY_DIR}/generated/${TARVENIX_APP_ID}.desktop @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/generated/${TARVENIX_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/icons/tarvenix.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${TARVENIX_APP_ID}.svg)

# The window on show for screenshots (scripts/desktop_screenshots.sh).
# Built on request: cmake --build BUILD --target window_preview
add_executable(window_preview EXCLUDE_FROM_ALL tests/desktop/window_preview.cpp)
target_link_libraries(window_preview PRIVATE tarvenix_ui)
