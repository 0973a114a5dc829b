# What makes the two programs known to the system besides their binaries: the
# manual pages, the bash completion of tarvenix-calc, the AppStream entry for
# software centres, and the copyright and changelog that a Debian package
# carries; and the Debian package itself (cpack, see scripts/package.sh).

set(TARVENIX_HOMEPAGE "https://tarvenix.example.org")
set(TARVENIX_APPSTREAM_ID "org.example.tarvenix")
set(TARVENIX_MAINTAINER "Tarvenix developers <maintainers@tarvenix.example.org>")
# The date of this release, in the man pages, the AppStream entry and the changelog.
set(TARVENIX_RELEASE_DATE "2026-12-16")
set(TARVENIX_RELEASE_DATE_RFC2822 "Wed, 16 Dec 2026 00:00:00 +0000")

set(TARVENIX_PACKAGING_DIR ${PROJECT_BINARY_DIR}/packaging)
set(TARVENIX_PACKAGE_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/tarvenix)

# Files filled with the version and dates: SOURCE -> name in the build tree.
set(tarvenix_configured
  "docs/man/tarvenix-calc.1.in=tarvenix-calc.1"
  "packaging/changelog.in=changelog"
  "packaging/copyright.in=copyright")
if(TARVENIX_BUILD_GUI)
  list(APPEND tarvenix_configured
    "docs/man/tarvenix.1.in=tarvenix.1"
    "packaging/tarvenix.metainfo.xml.in=${TARVENIX_APPSTREAM_ID}.metainfo.xml")
endif()
foreach(pair IN LISTS tarvenix_configured)
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 target)
  configure_file(${PROJECT_SOURCE_DIR}/${source} ${TARVENIX_PACKAGING_DIR}/${target} @ONLY)
endforeach()

# Man pages and the changelog are installed compressed, reproducibly (no name,
# no time stamp in the gzip header).
set(tarvenix_compressed tarvenix-calc.1 changelog)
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
install(FILES ${TARVENIX_PACKAGING_DIR}/copyright ${TARVENIX_PACKAGING_DIR}/changelog.gz
        DESTINATION ${TARVENIX_PACKAGE_DOCDIR})
if(TARVENIX_BUILD_GUI)
  install(FILES ${TARVENIX_PACKAGING_DIR}/tarvenix.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${TARVENIX_PACKAGING_DIR}/${TARVENIX_APPSTREAM_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

# The Debian package: both programs and the files above under /usr, its
# dependencies found by dpkg-shlibdeps from the libraries the programs link.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvenix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${TARVENIX_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "length calculator for scale modellers")
set(CPACK_PACKAGE_DESCRIPTION
    "Tarvenix converts lengths between millimetres, centimetres, metres,\n"
    "inches, feet and yards under a model scale such as 1:50 or 100:700,\n"
    "in 80-bit extended precision with three decimals. Results can be\n"
    "printed or saved. The window speaks German, English and Polish.\n"
    "The tarvenix-calc command runs the same calculation on files and pipes.")
# (The lines above are list items, joined here; none may hold a semicolon.)
string(CONCAT CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TARVENIX_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Added to what dpkg-shlibdeps finds: the SVG image and icon plugins that Qt
# loads at run time for the toolbar, menu and program icons.
if(TARVENIX_BUILD_GUI)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
  # Qt's own dialog texts in German and Polish.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
endif()
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
include(CPack)

# The package built, installed into a scratch folder and checked there.
if(TARVENIX_BUILD_TESTS AND TARVENIX_BUILD_GUI)
  add_test(NAME debian_package
           COMMAND ${PROJECT_SOURCE_DIR}/tests/package/package_test.sh ${PROJECT_BINARY_DIR} ${TARVENIX_APPSTREAM_ID})
  set_tests_properties(debian_package PROPERTIES TIMEOUT 1200)
endif()
