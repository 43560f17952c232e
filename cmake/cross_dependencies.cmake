# What a cross build (Windows, AArch64, WebAssembly) takes from the build
# machine, whose installed Debian libraries are for its own system and
# processor:
#  - the header-only CLI11 and nlohmann/json, through a folder of their own
#    in the build tree (their CMake packages would put the whole of the build
#    machine's /usr/include on the cross compiler's path);
#  - cctz, the tz database's reader, compiled from the copy inside Debian's
#    abseil source package (apt-get source, which needs a deb-src line:
#    scripts/install-deps adds one).
# (ERFA is compiled from its source package in every build: cmake/erfa.cmake.)
set(cross_headers ${CMAKE_BINARY_DIR}/cross-headers)
file(MAKE_DIRECTORY ${cross_headers})
foreach(package CLI11 nlohmann_json)
  if(package STREQUAL CLI11)
    set(folder CLI)
    set(target CLI11::CLI11)
  else()
    set(folder nlohmann)
    set(target nlohmann_json::nlohmann_json)
  endif()
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "no /usr/include/${folder} (Debian: libcli11-dev, nlohmann-json3-dev)")
  endif()
  if(NOT EXISTS ${cross_headers}/${folder})
    file(CREATE_LINK /usr/include/${folder} ${cross_headers}/${folder} SYMBOLIC)
  endif()
  # find_package() in the folders that use them finds this small package.
  set(config_dir ${CMAKE_BINARY_DIR}/cross-packages/${package})
  file(WRITE ${config_dir}/${package}Config.cmake
       "if(NOT TARGET ${target})\n"
       "  add_library(${target} INTERFACE IMPORTED GLOBAL)\n"
       "  set_target_properties(${target} PROPERTIES\n"
       "    INTERFACE_INCLUDE_DIRECTORIES ${cross_headers})\n"
       "endif()\n")
  set(${package}_DIR ${config_dir} CACHE PATH "" FORCE)
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/cctz_from_source.cmake)  # HOUSES_CCTZ_LIBRARY
