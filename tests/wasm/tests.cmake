# The WebAssembly build's tests, run under node through the cross-compiling
# emulator (cmake/emscripten-wasm32.cmake): the unit tests that need neither
# the build machine's own libraries nor other processes, the golden outputs
# of both programs byte for byte (each program run by a CMake script, since a
# WebAssembly program starts no other), and the goldens that see the last
# bit. The zone files are the build machine's, the atlas the one made for it
# (cmake/host_atlas.cmake), both named in the environment.
include(${CMAKE_SOURCE_DIR}/cmake/googletest_from_source.cmake)
include(GoogleTest)

set(wasm_environment HOUSES_ZONEINFO=/usr/share/zoneinfo HOUSES_ATLAS=${HOUSES_ATLAS_FILE})

# Left out: the generator's tests (they run the generator, a program of the
# build machine, and make a FIFO), the picture tests (they read SVG back with
# the build machine's libxml2), the clean-up chain's signal test (signals
# between processes), the helper thread's (no threads here) and the piped
# program's (no other processes); the Windows
# parts' tests are the Windows build's.
include(${CMAKE_CURRENT_SOURCE_DIR}/unit_sources.cmake)
set(unit_sources ${unit_portable_sources})
set(unit_left_out ${unit_linux_sources} process/posix/helper_thread_test.cpp
  process/posix/piped_program_test.cpp
  files/windows/output_file_test.cpp streams/windows/code_page_test.cpp windows/test_platform.cpp)
set(unit_platform files/posix/replacement_path_test.cpp streams/posix/locale_charset_test.cpp
  posix/test_platform.cpp)
houses_check_listed(${CMAKE_CURRENT_SOURCE_DIR}/unit "**/*.cpp" ${unit_sources} ${unit_left_out}
                    ${unit_platform})
houses_add_unit_tests(${unit_sources} ${unit_platform})
target_compile_definitions(unit_tests PRIVATE ZONEINFO_DIR="/usr/share/zoneinfo"
                                              HOUSES_ATLAS_FILE="${HOUSES_ATLAS_FILE}"
                                              HOUSES_PLACES_TABLE="${HOUSES_PLACES_TABLE}")
add_dependencies(unit_tests houses_atlas_file)
include(${CMAKE_CURRENT_SOURCE_DIR}/fixture_atlas.cmake)
houses_fixture_atlas(unit_tests ${HOUSES_HOST_ATLAS_GENERATOR} host_atlas)
gtest_discover_tests(unit_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
                     PROPERTIES ENVIRONMENT "${wasm_environment}")

# The old goldens, whole files byte for byte: each chart's report from its
# answers, the dialog's transcripts in UTF-8 and in the C locale's Mazovia
# bytes, the default table and its console, the pictures.
include(${CMAKE_SOURCE_DIR}/tests/golden/last_bit/tests.cmake)
set(golden ${CMAKE_SOURCE_DIR}/tests/golden)
foreach(chart warsaw_1990 buenos_aires_1985 equator_2000 polar_1965 reasked_groups)
  houses_golden_check(Golden.${chart} cuspreport dwady.txt EXPECTED ${golden}/${chart}.dwady.txt
                      INPUT ${golden}/answers/${chart}.txt ENV ${wasm_environment})
endforeach()
foreach(chart warsaw_1990 reasked_groups)
  houses_golden_check(Golden.${chart}.console.utf8 cuspreport -
                      EXPECTED ${golden}/${chart}.console.utf8.txt
                      INPUT ${golden}/answers/${chart}.txt ENV ${wasm_environment} LC_ALL=C.UTF-8)
  houses_golden_check(Golden.${chart}.console.mazovia cuspreport -
                      EXPECTED ${golden}/${chart}.console.mazovia.txt
                      INPUT ${golden}/answers/${chart}.txt ENV ${wasm_environment} LC_ALL=C)
endforeach()
houses_golden_check(Golden.domy_60 latsheet domy_60.txt EXPECTED ${golden}/domy_60.txt)
houses_golden_check(Golden.domy_60.console latsheet - EXPECTED ${golden}/domy_60.console.txt)
set(warsaw --date 1990-05-17 --time 13:45 --zone 1 --summer yes --lon 21E01 --lat 52N14)
foreach(picture
    "warsaw_1990_05_17.wheel.svg|${warsaw}"
    "polar_1965.wheel.svg|--date;1965-03-07;--time;09:05:30.25;--zone;1;--summer;no;--lon;18E57;--lat;69N39"
    "buenos_aires_1985.planets.wheel.svg|--date;1985-07-09;--time;08:00;--zone;-3;--summer;no;--lon;58W23;--lat;34S36;--planets"
    "krakow_1962.planets.mono.wheel.svg|--date;1962-02-05;--time;01:30;--zone;1;--summer;no;--lon;19E56;--lat;50N04;--planets;--mono")
  string(REPLACE "|" ";" picture "${picture}")
  list(POP_FRONT picture file)
  houses_golden_check(Golden.${file} cuspreport - EXPECTED ${golden}/${file} ENV ${wasm_environment}
                      ARGS ${picture} --format svg)
endforeach()
