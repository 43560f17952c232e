# ERFA, the IAU's standard routines, compiled from Debian's erfa source
# package in every build (apt-get source into the build tree, or the folder
# HOUSES_ERFA_SOURCE names), rather than linked from a binary package: its
# calls of sin, cos, tan, atan, asin and atan2 go to the core's correctly
# rounded functions (houses/planets/detail/erfa_math.h, forced into each of
# its files), so that the planets are the same bits with every C library and
# processor. Sets erfa_sources, ERFA_INCLUDE_DIR and ERFA_LIBRARY (houses_erfa).
include(${CMAKE_CURRENT_LIST_DIR}/debian_source.cmake)

# ERFA is C: the C compiler of the C++ compiler's family (the flags that
# every file gets, the sanitizers' and the fuzzer's included, are the same
# for both), unless one is named.
if(NOT CMAKE_C_COMPILER AND NOT DEFINED ENV{CC})
  get_filename_component(cxx_name ${CMAKE_CXX_COMPILER} NAME)
  string(REGEX REPLACE "clang\\+\\+" "clang" c_name "${cxx_name}")
  string(REGEX REPLACE "g\\+\\+" "gcc" c_name "${c_name}")
  find_program(houses_c_compiler ${c_name})
  if(houses_c_compiler)
    set(CMAKE_C_COMPILER ${houses_c_compiler})
  endif()
endif()
enable_language(C)

set(HOUSES_ERFA_SOURCE "" CACHE PATH "ERFA sources; fetched with apt-get source into the build tree when empty")
if(NOT HOUSES_ERFA_SOURCE)
  houses_debian_source(HOUSES_ERFA_SOURCE erfa "erfa-*/src/erfa.h")
endif()
file(GLOB erfa_sources ${HOUSES_ERFA_SOURCE}/*.c)
list(FILTER erfa_sources EXCLUDE REGEX "/t_erfa_c[^/]*\\.c$")  # its own test program
list(FILTER erfa_sources EXCLUDE REGEX "/erfaversion\\.c$")  # the version texts of its build system
# The library itself, houses_erfa: houses/planets/CMakeLists.txt.
set(ERFA_INCLUDE_DIR ${HOUSES_ERFA_SOURCE} CACHE PATH "" FORCE)
set(ERFA_LIBRARY houses_erfa CACHE STRING "" FORCE)
