# What the Windows cross build takes from the build machine instead of
# Debian's packages for Linux:
#  - the header-only CLI11 and nlohmann/json, through a folder of their own
#    in the build tree (their CMake packages would put the whole of the build
#    machine's /usr/include on the Windows compiler's path);
#  - ERFA, compiled from Debian's erfa source package (apt-get source, which
#    needs a deb-src line: scripts/install-deps adds one), since Debian ships
#    it for Linux only;
#  - cctz, the tz database's reader, compiled from the copy inside Debian's
#    abseil source package (Debian's cctz is for Linux only too).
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

# A Debian source package unpacked into the build tree once: the folder of
# the first file matching `marker` (a glob below the tree) goes to `out_var`.
function(houses_debian_source out_var package marker)
  set(third_party ${CMAKE_BINARY_DIR}/third-party)
  file(GLOB found ${third_party}/${marker})
  if(NOT found)
    file(MAKE_DIRECTORY ${third_party})
    message(STATUS "Fetching Debian's ${package} source package into ${third_party}")
    execute_process(COMMAND apt-get source -qq ${package} WORKING_DIRECTORY ${third_party}
                    RESULT_VARIABLE fetched OUTPUT_QUIET ERROR_QUIET)
    file(GLOB found ${third_party}/${marker})
    if(NOT found)
      message(FATAL_ERROR "apt-get source ${package} failed (${fetched}); is there a deb-src "
                          "line (scripts/install-deps) and dpkg-dev?")
    endif()
  endif()
  list(GET found 0 file)
  get_filename_component(folder ${file} DIRECTORY)
  set(${out_var} ${folder} PARENT_SCOPE)
endfunction()

set(HOUSES_ERFA_SOURCE "" CACHE PATH "ERFA sources; fetched with apt-get source into the build tree when empty")
if(NOT HOUSES_ERFA_SOURCE)
  houses_debian_source(HOUSES_ERFA_SOURCE erfa "erfa-*/src/erfa.h")
endif()
enable_language(C)
file(GLOB erfa_sources ${HOUSES_ERFA_SOURCE}/*.c)
list(FILTER erfa_sources EXCLUDE REGEX "/t_erfa_c[^/]*\\.c$")  # its own test program
list(FILTER erfa_sources EXCLUDE REGEX "/erfaversion\\.c$")  # the version texts of its build system
add_library(houses_erfa STATIC ${erfa_sources})
target_compile_options(houses_erfa PRIVATE -w)  # not our code: its warnings are not ours to fix
set(ERFA_INCLUDE_DIR ${HOUSES_ERFA_SOURCE} CACHE PATH "" FORCE)
set(ERFA_LIBRARY houses_erfa CACHE STRING "" FORCE)

# cctz as abseil carries it (namespace absl::time_internal::cctz): the zone
# library's own files only, not the rest of abseil, and not its benchmark.
set(HOUSES_ABSEIL_SOURCE "" CACHE PATH "abseil sources; fetched with apt-get source into the build tree when empty")
if(NOT HOUSES_ABSEIL_SOURCE)
  houses_debian_source(cctz_src abseil "abseil-*/absl/time/internal/cctz/src/time_zone_info.cc")
  get_filename_component(HOUSES_ABSEIL_SOURCE ${cctz_src}/../../../../.. ABSOLUTE)
endif()
set(cctz_src ${HOUSES_ABSEIL_SOURCE}/absl/time/internal/cctz/src)
add_library(houses_cctz STATIC
  ${cctz_src}/civil_time_detail.cc ${cctz_src}/time_zone_fixed.cc ${cctz_src}/time_zone_format.cc
  ${cctz_src}/time_zone_if.cc ${cctz_src}/time_zone_impl.cc ${cctz_src}/time_zone_info.cc
  ${cctz_src}/time_zone_libc.cc ${cctz_src}/time_zone_lookup.cc ${cctz_src}/time_zone_posix.cc
  ${cctz_src}/zone_info_source.cc)
target_include_directories(houses_cctz SYSTEM PUBLIC ${HOUSES_ABSEIL_SOURCE})
target_compile_options(houses_cctz PRIVATE -w)  # not our code either
set(HOUSES_CCTZ_LIBRARY houses_cctz)
