# cmake -DMODE=… -DINPUT=… -DOUTPUT=… -P pack_data.cmake: the page's files
# made from the build's (web/CMakeLists.txt). Every archive is the same bytes
# for the same inputs: fixed times, names in order.
#   gzip     INPUT (a file) compressed
#   tar      the files below INPUT (a folder) as a tar archive, compressed
#   zip      the folder INPUT as a zip of the folder houses-web-VERSION
#            (VERSION from the name of OUTPUT)
#   notices  the files PARTS one after another, each under its name
cmake_policy(VERSION 3.25)
set(kTime "2000-01-01 00:00:00")

if(MODE STREQUAL gzip)
  file(REMOVE ${OUTPUT}.part)
  file(ARCHIVE_CREATE OUTPUT ${OUTPUT}.part PATHS ${INPUT} FORMAT raw COMPRESSION GZip
       COMPRESSION_LEVEL 9 MTIME "${kTime}")
  file(RENAME ${OUTPUT}.part ${OUTPUT})
elseif(MODE STREQUAL tar OR MODE STREQUAL zip)
  if(MODE STREQUAL zip)
    get_filename_component(top ${OUTPUT} NAME)
    string(REGEX REPLACE "\\.zip$" "" top "${top}")
    get_filename_component(stage ${OUTPUT}.stage ABSOLUTE)
    file(REMOVE_RECURSE ${stage})
    file(COPY ${INPUT}/ DESTINATION ${stage}/${top})
    set(INPUT ${stage})
    set(format zip)
    set(compression None)
  else()
    set(format gnutar)
    set(compression GZip)
  endif()
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${INPUT} ${INPUT}/*)
  list(SORT files)
  file(REMOVE ${OUTPUT}.part)
  # The names inside are the paths relative to INPUT: archived from there.
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DMODE=archive -DOUTPUT=${OUTPUT}.part -DFORMAT=${format}
            -DCOMPRESSION=${compression} "-DFILES=${files}" -P ${CMAKE_CURRENT_LIST_FILE}
    WORKING_DIRECTORY ${INPUT} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "archiving ${INPUT} failed")
  endif()
  file(RENAME ${OUTPUT}.part ${OUTPUT})
  if(MODE STREQUAL zip)
    file(REMOVE_RECURSE ${stage})
  endif()
elseif(MODE STREQUAL archive)
  if(COMPRESSION STREQUAL None)
    file(ARCHIVE_CREATE OUTPUT ${OUTPUT} PATHS ${FILES} FORMAT ${FORMAT} MTIME "${kTime}")
  else()
    file(ARCHIVE_CREATE OUTPUT ${OUTPUT} PATHS ${FILES} FORMAT ${FORMAT}
         COMPRESSION ${COMPRESSION} COMPRESSION_LEVEL 9 MTIME "${kTime}")
  endif()
elseif(MODE STREQUAL notices)
  set(text "")
  foreach(part IN LISTS PARTS)
    file(READ ${part} content)
    string(APPEND text "==== ${part}\n\n${content}\n")
  endforeach()
  file(WRITE ${OUTPUT} "${text}")
else()
  message(FATAL_ERROR "pack_data.cmake: no mode ${MODE}")
endif()
