# The platform parts of a folder: the sources named after POSIX (in its
# posix/ subfolder) or after WINDOWS (in windows/), whichever the target
# system takes. Every source is listed by name: a new file is added where it
# belongs, never picked up by a pattern.
#   houses_platform_sources(files_platform POSIX posix/output_file.cpp
#                           WINDOWS windows/output_file.cpp)
function(houses_platform_sources out_var)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "POSIX;WINDOWS")
  if(WIN32)
    set(${out_var} ${arg_WINDOWS} PARENT_SCOPE)
  else()
    set(${out_var} ${arg_POSIX} PARENT_SCOPE)
  endif()
endfunction()

# Fails the configuration when a .cpp file in `dir` (matching `pattern`) is
# in none of the lists given: a test or a target added as a file but not
# listed would otherwise silently not be built. A pattern that starts with
# `**/` looks into every subfolder too (the unit tests mirror the folders of
# the sources they test), and the files are then named by their paths
# relative to `dir`.
#   houses_check_listed(${CMAKE_CURRENT_SOURCE_DIR}/unit "**/*.cpp" ${unit_sources} ...)
function(houses_check_listed dir pattern)
  if(pattern MATCHES "^\\*\\*/(.*)$")
    file(GLOB_RECURSE present RELATIVE ${dir} ${dir}/${CMAKE_MATCH_1})
  else()
    file(GLOB present RELATIVE ${dir} ${dir}/${pattern})
  endif()
  foreach(file IN LISTS present)
    if(NOT file IN_LIST ARGN)
      message(FATAL_ERROR "${dir}/${file} is in no source list of ${CMAKE_CURRENT_LIST_FILE}")
    endif()
  endforeach()
endfunction()
