# cctz, the tz database's reader, compiled from the copy inside Debian's
# abseil source package, for the builds that cannot link Debian's own
# library: the cross builds (Debian's is for Linux only) and the native build
# with libc++ (Debian's is built against libstdc++). As abseil carries it
# (namespace absl::time_internal::cctz): the zone library's own files only,
# not the rest of abseil, and not its benchmark.
include(${CMAKE_CURRENT_LIST_DIR}/debian_source.cmake)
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
