# The Windows build's tests, run under Wine through the cross-compiling
# emulator (cmake/wine-run): the unit tests that do not need the build
# machine's own libraries, the Windows parts' tests, and the golden outputs
# of both programs byte for byte. The first test makes the Wine prefix in the
# build tree, so that the others do not all make it at once.
include(${CMAKE_SOURCE_DIR}/cmake/googletest_from_source.cmake)
include(GoogleTest)

add_test(NAME wine_prefix COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot --init)
set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine TIMEOUT 300)

# Left out: the generator's tests (they run the generator, a program of the
# build machine, and make a FIFO), the picture
# tests (they read SVG back with the build machine's libxml2) and the
# clean-up chain's signal test (POSIX signals).
include(${CMAKE_CURRENT_SOURCE_DIR}/unit_sources.cmake)
set(unit_sources ${unit_portable_sources})
set(unit_left_out ${unit_linux_sources})
set(unit_posix files/posix/replacement_path_test.cpp process/posix/helper_thread_test.cpp
  process/posix/piped_program_test.cpp streams/posix/locale_charset_test.cpp posix/test_platform.cpp)
set(unit_windows files/windows/output_file_test.cpp streams/windows/code_page_test.cpp
  windows/test_platform.cpp)
houses_platform_sources(unit_platform POSIX ${unit_posix} WINDOWS ${unit_windows})
houses_check_listed(${CMAKE_CURRENT_SOURCE_DIR}/unit "**/*.cpp" ${unit_sources} ${unit_left_out}
                    ${unit_posix} ${unit_windows})
houses_add_unit_tests(${unit_sources} ${unit_platform})
# The zone files the Windows build ships beside cuspreport.exe
# (cmake/zone_files.cmake), for the zones' tests and for the code that
# looks for them itself.
set(shipped_zones ${CMAKE_BINARY_DIR}/houses/cuspreport/zoneinfo)
target_compile_definitions(unit_tests PRIVATE ZONEINFO_DIR="${shipped_zones}")
add_dependencies(unit_tests cuspreport_zone_files)
# The atlas beside cuspreport.exe and the table it was made from
# (cmake/host_atlas.cmake), for the lookup's tests.
target_compile_definitions(unit_tests PRIVATE HOUSES_ATLAS_FILE="${HOUSES_ATLAS_FILE}"
                                              HOUSES_PLACES_TABLE="${HOUSES_PLACES_TABLE}")
add_dependencies(unit_tests houses_atlas_file)
include(${CMAKE_CURRENT_SOURCE_DIR}/fixture_atlas.cmake)
houses_fixture_atlas(unit_tests ${HOUSES_HOST_ATLAS_GENERATOR} host_atlas)
gtest_discover_tests(unit_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
                     PROPERTIES FIXTURES_REQUIRED wine ENVIRONMENT "HOUSES_ZONEINFO=${shipped_zones}")

add_executable(golden_tests ${CMAKE_CURRENT_SOURCE_DIR}/e2e/golden_test.cpp
                            ${CMAKE_CURRENT_SOURCE_DIR}/e2e/test_files.cpp
                            ${CMAKE_CURRENT_SOURCE_DIR}/windows/run_program.cpp
                            ${CMAKE_CURRENT_SOURCE_DIR}/windows/windows_runs_test.cpp)
target_include_directories(golden_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/e2e)
target_link_libraries(golden_tests PRIVATE houses_process houses_streams GTest::gtest_main)
target_compile_definitions(golden_tests PRIVATE
  LATSHEET_PATH="$<TARGET_FILE:latsheet>"
  CUSPREPORT_PATH="$<TARGET_FILE:cuspreport>"
  GOLDEN_DIR="${CMAKE_SOURCE_DIR}/tests/golden")
add_dependencies(golden_tests latsheet cuspreport)
# A Polish locale, from which Wine takes the Polish code pages (852 for the
# console), so that the transcript shows the conversion.
gtest_discover_tests(golden_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
                     PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 300
                                ENVIRONMENT "LC_ALL=pl_PL.UTF-8")

# The digests of the full-precision outputs, as every build writes them
# (under Wine, through CMAKE_CROSSCOMPILING_EMULATOR).
include(${CMAKE_CURRENT_SOURCE_DIR}/golden/last_bit/tests.cmake)
set_tests_properties(LastBit.TableCsv LastBit.BatchCsv LastBit.BatchCusps
                     LastBit.BatchCsvPlainKernels
                     PROPERTIES FIXTURES_REQUIRED wine)
