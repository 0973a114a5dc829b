# The window program `tarvenix`: the translator and language selection (lang/),
# the main window (ui/), the banner store (banners/) and the entry point (app/).
find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport Svg)

set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTORCC ON)

# Everything except main(), so that the tests and benchmarks link the same code.
add_library(tarvenix_gui STATIC)
target_include_directories(tarvenix_gui PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(tarvenix_gui PUBLIC tarvenix_core Qt6::Widgets Qt6::PrintSupport Qt6::Svg)

# The pictures of the toolbar, the menu and the banners. Their objects are
# handed to every program linking tarvenix_gui, so the resources register
# themselves without an explicit initialisation call.
set(TARVENIX_ARTWORK ${PROJECT_SOURCE_DIR}/resources/artwork.qrc)
if(EXISTS ${TARVENIX_ARTWORK})
  add_library(tarvenix_artwork OBJECT ${TARVENIX_ARTWORK})
  target_link_libraries(tarvenix_artwork PRIVATE Qt6::Core)
  target_sources(tarvenix_gui INTERFACE $<TARGET_OBJECTS:tarvenix_artwork>)
endif()

add_subdirectory(lang)
add_subdirectory(ui)
add_subdirectory(banners)
add_subdirectory(app)
if(TARVENIX_BUILD_TESTS)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  add_subdirectory(tests/gui)
add_subdirectory(tests/print)
endif()

# Measurements of the window program (not tests): a Calculate run with
# 100,000 input lines, timed until every result line is in the results list.
# Built on request: cmake --build BUILD --target gui_calculate_bench
add_executable(gui_calculate_bench EXCLUDE_FROM_ALL bench/gui_calculate_bench.cpp)
target_link_libraries(gui_calculate_bench PRIVATE tarvenix_gui)
# Pasting and calculating many lines (100,000 to 5,000,000): times and peak
# memory. Built on request: cmake --build BUILD --target gui_load_bench
add_executable(gui_load_bench EXCLUDE_FROM_ALL bench/gui_load_bench.cpp)
target_link_libraries(gui_load_bench PRIVATE tarvenix_gui)

install(FILES resources/tarvenix.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/icons/tarvenix.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
