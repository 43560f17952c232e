# The tz database's zone files shipped with a build that has no system copy
# to read (Windows): Debian's tzdata, the version the Linux build reads,
# copied at build time into zoneinfo/ beside the executable of `target`,
# where zones::zoneinfo_directory() finds them.
function(houses_ship_zone_files target)
  set(source /usr/share/zoneinfo)
  if(NOT EXISTS ${source}/tzdata.zi)
    message(FATAL_ERROR "no zone files in ${source} (Debian: tzdata)")
  endif()
  get_target_property(folder ${target} BINARY_DIR)
  set(stamp ${folder}/zoneinfo.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${source} -DDESTINATION=${folder}/zoneinfo
            -P ${CMAKE_SOURCE_DIR}/cmake/copy_zone_files.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${source}/tzdata.zi ${CMAKE_SOURCE_DIR}/cmake/copy_zone_files.cmake
    COMMENT "The zone files beside ${target}"
    VERBATIM)
  add_custom_target(${target}_zone_files ALL DEPENDS ${stamp})
  add_dependencies(${target} ${target}_zone_files)
endfunction()
