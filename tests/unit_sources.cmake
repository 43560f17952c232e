# The unit tests, in folders of tests/unit/ named after the folders of
# houses/ whose code they test. The portable ones build and run in every
# build (Linux, Windows under Wine, WebAssembly under node); the Linux ones
# only in the Linux builds, since they run the atlas generator and make a
# FIFO, send signals between processes or read the wheel back with libxml2
# (a cross build leaves out the last, having only the build machine's).
set(unit_portable_sources
  aspects/aspekty_test.cpp
  atlas/atlas_lookup_test.cpp atlas/atlas_reader_test.cpp atlas/name_folding_test.cpp
  chart/chart_angles_test.cpp chart/chart_planets_test.cpp chart/chart_writers_test.cpp
  chart/compute_chart_test.cpp chart/report_text_test.cpp chart/time_windows_test.cpp
  console/number_entry_test.cpp
  core/angle_units_test.cpp core/dwady_test.cpp core/elementary_kernels_test.cpp
  core/exact_math_test.cpp core/extended_precision_test.cpp core/fast_tables_test.cpp core/house_division_bitwise_test.cpp
  core/house_division_meaning_test.cpp core/house_division_test.cpp core/julian_day_test.cpp
  core/literal_division.cpp core/notation_test.cpp core/rounded_math_each_test.cpp
  core/rounded_math_test.cpp
  core/sidereal_time_test.cpp core/soft_extended_test.cpp
  cuspreport/cuspreport_options_test.cpp cuspreport/dialog_test.cpp cuspreport/field_values_test.cpp
  drawing/label_spread_test.cpp drawing/wheel_geometry_test.cpp drawing/wheel_text_test.cpp
  files/csv_reader_test.cpp files/text_stream_test.cpp
  latsheet/latsheet_formats_test.cpp latsheet/latsheet_hemispheres_test.cpp
  latsheet/latsheet_options_test.cpp latsheet/latsheet_threads_test.cpp latsheet/text_writer_test.cpp
  planets/planets_delta_t_test.cpp planets/planets_earth_test.cpp planets/planets_erfa_math_test.cpp
  planets/planets_placement_test.cpp
  planets/planets_positions_test.cpp
  text/floating_chars_test.cpp text/real_format_test.cpp text/text_test.cpp
  zones/old_clocks_test.cpp zones/zones_test.cpp)
set(unit_linux_sources atlas/atlas_file_test.cpp chart/chart_svg_test.cpp drawing/wheel_svg_test.cpp
  latsheet/latsheet_threads_refused_test.cpp process/cleanup_test.cpp svg_document.cpp)

# The unit-test program from its sources (below tests/unit/), with the
# libraries and include folders that every build's tests use; each build adds
# its own definitions and data.
function(houses_add_unit_tests)
  set(sources ${ARGN})
  list(TRANSFORM sources PREPEND unit/)
  add_executable(unit_tests ${sources})
  target_link_libraries(unit_tests PRIVATE latsheet_parts cuspreport_parts houses_planets
                        houses_drawing ${ERFA_LIBRARY} nlohmann_json::nlohmann_json GTest::gtest_main)
  target_include_directories(unit_tests PRIVATE ${ERFA_INCLUDE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/support
                             ${CMAKE_CURRENT_SOURCE_DIR}/wheel ${CMAKE_CURRENT_SOURCE_DIR}/unit)
endfunction()
