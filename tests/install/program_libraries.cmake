# Fails when a program linked with the static libm (cmake/static_libm.cmake)
# still loads the shared one, or names a private symbol of the C library
# (GLIBC_PRIVATE: a static libm's errno, which would tie the program to one
# build of the C library), and when a program linked fully static
# (cmake/static_program.cmake) asks the loader for any library at all.
#   cmake -DOBJDUMP=objdump -DNM=nm -DPROGRAMS="a|b" [-DSTATIC_PROGRAMS="c"]
#         -P program_libraries.cmake
cmake_policy(VERSION 3.25)
string(REPLACE "|" ";" programs "${PROGRAMS}")
string(REPLACE "|" ";" static_programs "${STATIC_PROGRAMS}")
set(found)
foreach(program IN LISTS programs static_programs)
  execute_process(COMMAND ${OBJDUMP} -p ${program} OUTPUT_VARIABLE headers RESULT_VARIABLE failed)
  execute_process(COMMAND ${NM} -D --undefined-only ${program} OUTPUT_VARIABLE imported
                  ERROR_QUIET)  # a static program has no symbols to import
  if(program IN_LIST static_programs)
    # Position independent and bound at start: a dynamic section of its own
    # (the program's relocations), but no loader and no library.
    string(REGEX MATCH "FLAGS_1 +(0x[0-9a-fA-F]+)" flags "${headers}")
    set(now_pie 0)
    if(flags)
      math(EXPR now_pie "${CMAKE_MATCH_1} & 0x8000001")  # DF_1_PIE | DF_1_NOW
    endif()
    if(failed OR NOT now_pie EQUAL 0x8000001)
      message(FATAL_ERROR "${OBJDUMP} read no position-independent program bound at start "
                          "from ${program}")
    endif()
    string(REGEX MATCHALL "NEEDED +[^\n]*" needed "${headers}")
    if(needed OR headers MATCHES "INTERP")
      list(JOIN needed ", " needed)
      list(APPEND found "${program} is not static: it has a loader or libraries (${needed})")
    endif()
  elseif(failed OR NOT headers MATCHES "NEEDED")
    message(FATAL_ERROR "${OBJDUMP} read no libraries from ${program}")
  endif()
  string(REGEX MATCHALL "NEEDED +libm[.][^\n]*" libm "${headers}")
  if(libm)
    # Which of its functions the program takes from the shared libm.
    execute_process(COMMAND ${NM} -D --defined-only ${LIBM} OUTPUT_VARIABLE exported)
    set(taken)
    string(REGEX MATCHALL "[ \t]U ([A-Za-z0-9_]+)@GLIBC_[0-9.]+" wanted "${imported}")
    foreach(symbol IN LISTS wanted)
      string(REGEX REPLACE ".*U ([A-Za-z0-9_]+)@.*" "\\1" name "${symbol}")
      if(exported MATCHES "[ \t]${name}@@")
        list(APPEND taken ${name})
      endif()
    endforeach()
    list(JOIN taken ", " taken)
    list(APPEND found "${program} loads libm, for one of: ${taken} (see HOUSES_LIBM_FUNCTIONS)")
  endif()
  string(REGEX MATCHALL "[^ \t\n]+@GLIBC_PRIVATE" private "${imported}")
  if(private)
    list(APPEND found "${program} names the C library's private ${private}")
  endif()
endforeach()
if(found)
  list(JOIN found "\n  " text)
  message(FATAL_ERROR "${text}")
endif()
