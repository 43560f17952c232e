include_guard(GLOBAL)

# A Debian source package unpacked into the build tree once: the folder of
# the first file matching `marker` (a glob below the tree) goes to `out_var`.
# apt-get source needs a deb-src line and dpkg-dev (scripts/install-deps
# sets up both).
function(houses_debian_source out_var package marker)
  set(third_party ${CMAKE_BINARY_DIR}/third-party)
  file(GLOB found ${third_party}/${marker})
  if(NOT found)
    file(MAKE_DIRECTORY ${third_party})
    message(STATUS "Fetching Debian's ${package} source package into ${third_party}")
    execute_process(COMMAND apt-get source -qq ${package} WORKING_DIRECTORY ${third_party}
                    RESULT_VARIABLE fetched OUTPUT_QUIET ERROR_QUIET)
    file(GLOB found ${third_party}/${marker})
    if(NOT found)
      message(FATAL_ERROR "apt-get source ${package} failed (${fetched}); is there a deb-src "
                          "line (scripts/install-deps) and dpkg-dev?")
    endif()
  endif()
  list(GET found 0 file)
  get_filename_component(folder ${file} DIRECTORY)
  set(${out_var} ${folder} PARENT_SCOPE)
endfunction()
