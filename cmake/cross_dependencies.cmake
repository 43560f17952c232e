# What the Windows cross build takes from the build machine instead of
# Debian's packages for Linux:
#  - the header-only CLI11 and nlohmann/json, through a folder of their own
#    in the build tree (their CMake packages would put the whole of the build
#    machine's /usr/include on the Windows compiler's path);
#  - ERFA, compiled from Debian's erfa source package (apt-get source, which
#    needs a deb-src line: scripts/install-deps adds one), since Debian ships
#    it for Linux only.
set(cross_headers ${CMAKE_BINARY_DIR}/cross-headers)
file(MAKE_DIRECTORY ${cross_headers})
foreach(package CLI11 nlohmann_json)
  if(package STREQUAL CLI11)
    set(folder CLI)
    set(target CLI11::CLI11)
  else()
    set(folder nlohmann)
    set(target nlohmann_json::nlohmann_json)
  endif()
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "no /usr/include/${folder} (Debian: libcli11-dev, nlohmann-json3-dev)")
  endif()
  if(NOT EXISTS ${cross_headers}/${folder})
    file(CREATE_LINK /usr/include/${folder} ${cross_headers}/${folder} SYMBOLIC)
  endif()
  # find_package() in the folders that use them finds this small package.
  set(config_dir ${CMAKE_BINARY_DIR}/cross-packages/${package})
  file(WRITE ${config_dir}/${package}Config.cmake
       "if(NOT TARGET ${target})\n"
       "  add_library(${target} INTERFACE IMPORTED GLOBAL)\n"
       "  set_target_properties(${target} PROPERTIES\n"
       "    INTERFACE_INCLUDE_DIRECTORIES ${cross_headers})\n"
       "endif()\n")
  set(${package}_DIR ${config_dir} CACHE PATH "" FORCE)
endforeach()

set(HOUSES_ERFA_SOURCE "" CACHE PATH "ERFA sources; fetched with apt-get source into the build tree when empty")
if(NOT HOUSES_ERFA_SOURCE)
  set(third_party ${CMAKE_BINARY_DIR}/third-party)
  file(GLOB erfa_headers ${third_party}/erfa-*/src/erfa.h)
  if(NOT erfa_headers)
    file(MAKE_DIRECTORY ${third_party})
    message(STATUS "Fetching Debian's erfa source package into ${third_party}")
    execute_process(COMMAND apt-get source -qq erfa WORKING_DIRECTORY ${third_party}
                    RESULT_VARIABLE fetched OUTPUT_QUIET ERROR_QUIET)
    file(GLOB erfa_headers ${third_party}/erfa-*/src/erfa.h)
    if(NOT erfa_headers)
      message(FATAL_ERROR "apt-get source erfa failed (${fetched}); is there a deb-src line "
                          "(scripts/install-deps) and dpkg-dev?")
    endif()
  endif()
  list(GET erfa_headers 0 erfa_header)
  get_filename_component(HOUSES_ERFA_SOURCE ${erfa_header} DIRECTORY)
endif()
enable_language(C)
file(GLOB erfa_sources ${HOUSES_ERFA_SOURCE}/*.c)
list(FILTER erfa_sources EXCLUDE REGEX "/t_erfa_c[^/]*\\.c$")  # its own test program
list(FILTER erfa_sources EXCLUDE REGEX "/erfaversion\\.c$")  # the version texts of its build system
add_library(houses_erfa STATIC ${erfa_sources})
target_compile_options(houses_erfa PRIVATE -w)  # not our code: its warnings are not ours to fix
set(ERFA_INCLUDE_DIR ${HOUSES_ERFA_SOURCE} CACHE PATH "" FORCE)
set(ERFA_LIBRARY houses_erfa CACHE STRING "" FORCE)
