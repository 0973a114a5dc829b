# SPDX-License-Identifier: GPL-3.0-or-later
# What makes the two programs known to the system besides their binaries: the
# manual pages, the bash completion of tarvenix-calc and the AppStream entry
# for software centres. The Debian packages are built from debian/ (see
# scripts/package.sh).

set(TARVENIX_HOMEPAGE "https://tarvenix.example.org")
# The date of this release, in the man pages and the AppStream entry (debian/changelog holds it too).
set(TARVENIX_RELEASE_DATE "2026-12-16")

set(TARVENIX_PACKAGING_DIR ${PROJECT_BINARY_DIR}/packaging)

# Files filled with the version and dates: SOURCE -> name in the build tree.
set(tarvenix_configured
  "docs/man/tarvenix-calc.1.in=tarvenix-calc.1")
if(TARVENIX_BUILD_GUI)
  list(APPEND tarvenix_configured
    "docs/man/tarvenix.1.in=tarvenix.1"
    "packaging/tarvenix.metainfo.xml.in=${TARVENIX_APP_ID}.metainfo.xml")
endif()
foreach(pair IN LISTS tarvenix_configured)
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 target)
  configure_file(${PROJECT_SOURCE_DIR}/${source} ${TARVENIX_PACKAGING_DIR}/${target} @ONLY)
endforeach()

# Man pages are installed compressed, reproducibly (no name,
# no time stamp in the gzip header).
set(tarvenix_compressed tarvenix-calc.1)
if(TARVENIX_BUILD_GUI)
  list(APPEND tarvenix_compressed tarvenix.1)
endif()
set(tarvenix_compressed_outputs)
foreach(name IN LISTS tarvenix_compressed)
  add_custom_command(
    OUTPUT ${TARVENIX_PACKAGING_DIR}/${name}.gz
    COMMAND gzip -9 -n -k -f ${name}
    DEPENDS ${TARVENIX_PACKAGING_DIR}/${name}
    WORKING_DIRECTORY ${TARVENIX_PACKAGING_DIR}
    COMMENT "Compressing ${name}"
    VERBATIM)
  list(APPEND tarvenix_compressed_outputs ${TARVENIX_PACKAGING_DIR}/${name}.gz)
endforeach()
add_custom_target(tarvenix_packaging_files ALL DEPENDS ${tarvenix_compressed_outputs})

install(FILES ${TARVENIX_PACKAGING_DIR}/tarvenix-calc.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/tarvenix-calc.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME tarvenix-calc)
if(TARVENIX_BUILD_GUI)
  install(FILES ${TARVENIX_PACKAGING_DIR}/tarvenix.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${TARVENIX_PACKAGING_DIR}/${TARVENIX_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

# The package test: the Debian packages built (scripts/package.sh), unpacked
# into a scratch folder and checked there.
if(TARVENIX_BUILD_TESTS AND TARVENIX_BUILD_GUI AND TARVENIX_PACKAGE_TEST)
  add_test(NAME debian_package
           COMMAND ${PROJECT_SOURCE_DIR}/tests/package/package_test.sh ${PROJECT_BINARY_DIR} ${TARVENIX_APP_ID})
  set_tests_properties(debian_package PROPERTIES TIMEOUT 2400)
endif()

# The source package alone (scripts/package.sh -S): sources only, no build,
# and a copy that fails stops it with the reason.
if(TARVENIX_BUILD_TESTS AND TARVENIX_PACKAGE_TEST)
  add_test(NAME source_package_holds_sources_only COMMAND ${PROJECT_SOURCE_DIR}/tests/package/source_package_test.sh)
  set_tests_properties(source_package_holds_sources_only PROPERTIES TIMEOUT 600)
endif()
