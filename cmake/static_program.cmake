# The programs linked fully static, where the C library ships its archives
# (glibc's libc.a, with GCC on Linux): a chart's run is mostly the start of
# the process (and a table's a few milliseconds), and a static program is
# not loaded, relocated and bound by the dynamic loader against the shared
# C library. It is still position independent (-static-pie: its own few
# relocations applied by the C library's start code, the address
# randomised) with its relocated data read-only (-z now, -z relro:
# cmake/elf_linking.cmake). What it cannot do is load a library of its own:
# the PNG and PDF renderer is a program of its own beside cuspreport
# (houses/wheel_render/). The character sets other than UTF-8
# are still glibc's conversion modules, which iconv loads at run time as it
# does in a dynamic program.
#
# HOUSES_STATIC_PROGRAM tells the tests to check the result: no library
# loaded at all.
option(HOUSES_STATIC_PROGRAMS "Link the programs fully static where the C library allows it" ON)
set(HOUSES_STATIC_PROGRAM OFF)
if(HOUSES_STATIC_PROGRAMS AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_SYSTEM_NAME STREQUAL "Linux"
   AND NOT CMAKE_CROSSCOMPILING AND HOUSES_STATIC_LIBM)
  find_library(HOUSES_LIBC_ARCHIVE NAMES libc.a)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -static-pie HOUSES_STATIC_PIE)
  if(HOUSES_LIBC_ARCHIVE AND HOUSES_STATIC_PIE)
    set(HOUSES_STATIC_PROGRAM ON)
  endif()
endif()

# Links `program` fully static where the build can, and otherwise with the
# C++ runtime and libm static only (cmake/static_libm.cmake).
function(houses_link_fully_statically program)
  if(NOT HOUSES_STATIC_PROGRAM)
    target_link_options(${program} PRIVATE -static-libstdc++ -static-libgcc)
    houses_link_libm_statically(${program})
    return()
  endif()
  # Not with -static-libstdc++, which GCC's driver follows with -Bdynamic,
  # so that the C library would be the shared one again. The programs' own
  # exact fmod and nextafter, as in the other builds.
  target_link_options(${program} PRIVATE -static-pie -Wl,--wrap=fmod -Wl,--wrap=nextafter)
endfunction()
