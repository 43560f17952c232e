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
set(unit_sources angle_units_test.cpp aspekty_test.cpp atlas_lookup_test.cpp atlas_reader_test.cpp
  chart_angles_test.cpp chart_planets_test.cpp chart_writers_test.cpp compute_chart_test.cpp
  csv_reader_test.cpp cuspreport_options_test.cpp dialog_test.cpp dwady_test.cpp
  elementary_kernels_test.cpp extended_precision_test.cpp fast_tables_test.cpp field_values_test.cpp floating_chars_test.cpp
  house_division_bitwise_test.cpp house_division_meaning_test.cpp house_division_test.cpp
  julian_day_test.cpp label_spread_test.cpp latsheet_formats_test.cpp latsheet_hemispheres_test.cpp
  latsheet_options_test.cpp latsheet_threads_test.cpp literal_division.cpp name_folding_test.cpp
  notation_test.cpp number_entry_test.cpp old_clocks_test.cpp planets_delta_t_test.cpp
  planets_placement_test.cpp planets_positions_test.cpp real_format_test.cpp report_text_test.cpp
  rounded_math_test.cpp sidereal_time_test.cpp soft_extended_test.cpp text_stream_test.cpp text_test.cpp
  time_windows_test.cpp wheel_text_test.cpp zones_test.cpp)
set(unit_left_out atlas_file_test.cpp chart_svg_test.cpp cleanup_test.cpp svg_document.cpp
  wheel_svg_test.cpp)
houses_platform_sources(unit_platform POSIX posix/helper_thread_test.cpp
  posix/locale_charset_test.cpp posix/replacement_path_test.cpp posix/test_platform.cpp WINDOWS
  windows/code_page_test.cpp windows/output_file_test.cpp windows/test_platform.cpp)
houses_check_listed(${CMAKE_CURRENT_SOURCE_DIR}/unit "*.cpp" ${unit_sources} ${unit_left_out})
list(TRANSFORM unit_sources PREPEND unit/)
list(TRANSFORM unit_platform PREPEND unit/)
add_executable(unit_tests ${unit_sources} ${unit_platform})
target_link_libraries(unit_tests PRIVATE latsheet_parts cuspreport_parts houses_planets
                      houses_drawing ${ERFA_LIBRARY} nlohmann_json::nlohmann_json GTest::gtest_main)
target_include_directories(unit_tests PRIVATE ${ERFA_INCLUDE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/support
                           ${CMAKE_CURRENT_SOURCE_DIR}/wheel ${CMAKE_CURRENT_SOURCE_DIR}/unit)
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
                     PROPERTIES FIXTURES_REQUIRED wine)
