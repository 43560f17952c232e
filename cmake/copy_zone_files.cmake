# cmake -DSOURCE=/usr/share/zoneinfo -DDESTINATION=dir -P copy_zone_files.cmake
# Copies the tz database's zone files (the binary TZif files, links copied
# as the files they point to) from SOURCE to DESTINATION, leaving out its
# tables, its text form, and the right/ and posix/ trees (the zones again,
# with and without leap seconds).
cmake_policy(VERSION 3.25)
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${SOURCE} ${SOURCE}/*)
file(REMOVE_RECURSE ${DESTINATION})
set(copied 0)
foreach(name IN LISTS files)
  if(name MATCHES "^(right|posix)/" OR name STREQUAL "localtime")
    continue()
  endif()
  file(READ ${SOURCE}/${name} magic LIMIT 4 HEX)
  if(NOT magic STREQUAL "545a6966")  # "TZif"
    continue()
  endif()
  get_filename_component(folder ${DESTINATION}/${name} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  file(COPY_FILE ${SOURCE}/${name} ${DESTINATION}/${name})
  math(EXPR copied "${copied} + 1")
endforeach()
if(copied LESS 300)
  message(FATAL_ERROR "only ${copied} zone files in ${SOURCE} (Debian: tzdata)")
endif()
# The database's version, from the first line of its text form ("# version
# 2025b"), in +VERSION beside the copies: --version names it.
file(STRINGS ${SOURCE}/tzdata.zi version_line LIMIT_COUNT 1 REGEX "^# version ")
string(REPLACE "# version " "" version "${version_line}")
if(NOT version MATCHES "^[0-9]+[a-z]*$")
  message(FATAL_ERROR "no version in ${SOURCE}/tzdata.zi")
endif()
file(WRITE ${DESTINATION}/+VERSION "${version}\n")
