# The packages users install: `cmake --build build/release --target package`
# makes a Debian package (houses_VERSION_ARCH.deb), the windows build's
# `package` target a zip (houses-VERSION-win64.zip). Both carry what
# `cmake --install` installs (bin/, share/houses/, the manual pages and
# libexec/houses/cuspreport-render on Linux) and the notices of the data and libraries (packaging/copyright).
set(CPACK_PACKAGE_NAME houses)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the houses authors")
set(CPACK_PACKAGE_CONTACT "the houses authors <houses@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "house cusps, dwady and a table of houses (in Polish)")
set(CPACK_PACKAGE_DESCRIPTION
    "cuspreport computes a birth chart's twelve house cusps and 144 dwady\n(report, JSON, CSV or an SVG wheel; time zones, a place atlas, planets,\nbatches); latsheet writes a table of houses. The programs speak Polish.")
set(CPACK_STRIP_FILES ON)
set(notices ${CMAKE_SOURCE_DIR}/packaging/copyright)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME houses-${PROJECT_VERSION}-win64)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
  # The read-me in Polish, and the notices with the whole texts that the
  # licences want beside them: Apache 2.0 and the MinGW-w64 runtime's, as
  # Debian carries them on the build machine. Windows line ends.
  configure_file(${CMAKE_SOURCE_DIR}/packaging/CZYTAJ.txt ${CMAKE_BINARY_DIR}/packaging/CZYTAJ.txt
                 @ONLY NEWLINE_STYLE CRLF)
  set(licence_parts ${notices} /usr/share/common-licenses/Apache-2.0
                    /usr/share/doc/mingw-w64-x86-64-dev/copyright)
  set(licences "")
  foreach(part IN LISTS licence_parts)
    if(NOT EXISTS ${part})
      message(FATAL_ERROR "the zip's notices need ${part}")
    endif()
    file(READ ${part} text)
    string(APPEND licences "==== ${part}\n\n${text}\n")
  endforeach()
  string(REPLACE "\n" "\r\n" licences "${licences}")
  file(WRITE ${CMAKE_BINARY_DIR}/packaging/LICENCJE.txt "${licences}")
  install(FILES ${CMAKE_BINARY_DIR}/packaging/CZYTAJ.txt ${CMAKE_BINARY_DIR}/packaging/LICENCJE.txt
          DESTINATION .)
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # houses_1.0.0_amd64.deb
  set(CPACK_DEBIAN_PACKAGE_SECTION science)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # The shared libraries the programs link (dpkg-shlibdeps), and the zone
  # files they read at run time.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS tzdata)
  if(HOUSES_STATIC_PROGRAM)
    # The static programs still load glibc's character-set modules for a
    # console that is not UTF-8 (iconv), which work only with the C library
    # of the release they were linked with (cmake/static_program.cmake).
    execute_process(COMMAND getconf GNU_LIBC_VERSION OUTPUT_VARIABLE glibc
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(glibc MATCHES "^glibc ([0-9]+)[.]([0-9]+)")
      math(EXPR next_minor "${CMAKE_MATCH_2} + 1")
      string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libc6 (>= ${CMAKE_MATCH_1}.${CMAKE_MATCH_2}), "
             "libc6 (<< ${CMAKE_MATCH_1}.${next_minor})")
    endif()
  endif()
  # --format png and pdf: cuspreport-render opens librsvg and cairo (dlopen).
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "librsvg2-2, libcairo2")
  install(FILES ${notices} DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(FILES ${CMAKE_SOURCE_DIR}/CHANGELOG.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
include(CPack)
