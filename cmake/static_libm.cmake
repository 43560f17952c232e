# The math functions linked into a program too, where the C library ships
# them static (glibc's libm.a, with GCC), so that no libm is mapped and
# relocated at every start: 60 µs of a chart's run. What the programs take
# from it (round, lround, llround, fmin, fmax, and the rounding-mode calls of
# the C++ runtime's number conversions) touches nothing of the C library's.
# libm's fmod and nextafter set errno, which a static libm reaches through
# the shared C library's private symbols: the programs' own exact ones take
# their place (core/exact_math.h), and sqrt is an instruction
# (-fno-math-errno). HOUSES_STATIC_LIBM tells the tests to check the result:
# no libm among the libraries loaded, no private symbol of the C library.
set(HOUSES_STATIC_LIBM OFF)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_SYSTEM_NAME STREQUAL "Linux"
   AND NOT CMAKE_CROSSCOMPILING)
  find_library(HOUSES_LIBM_ARCHIVE NAMES libm.a)
  if(HOUSES_LIBM_ARCHIVE)
    set(HOUSES_STATIC_LIBM ON)
  endif()
endif()

# What the programs call in libm, taken from the archive before any object
# asks for it (an archive given first gives only what is wanted by then).
# A function missing here is taken from the shared libm, and the test of the
# programs' libraries says which.
set(HOUSES_LIBM_FUNCTIONS fegetround fesetround fmax fmin llround lround round)

function(houses_link_libm_statically program)
  if(NOT HOUSES_STATIC_LIBM)
    return()
  endif()
  list(TRANSFORM HOUSES_LIBM_FUNCTIONS PREPEND "-Wl,-u," OUTPUT_VARIABLE wanted)
  # The C library first (before --as-needed, which would drop a library no
  # object has asked anything of yet), so that frexp and ldexp, which both
  # export, come from it; --as-needed then leaves out the compiler's -lm.
  # (-Wl, since the compiler would move a -lc of its own command line after
  # its -lm.)
  target_link_options(${program} PRIVATE -Wl,-lc -Wl,--as-needed ${wanted} ${HOUSES_LIBM_ARCHIVE}
                      -Wl,--wrap=fmod -Wl,--wrap=nextafter)
endfunction()
