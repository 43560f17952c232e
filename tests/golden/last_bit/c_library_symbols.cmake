# Fails when a program names one of the C library's transcendental
# functions: their last bits differ between C libraries (and, in one of
# them, between processors), so every such call on the way to an output
# goes to the core's correctly rounded functions instead. sqrt, fmod, fabs,
# frexp, ldexp, round and the like are exact everywhere and allowed.
#   cmake -DNM=nm -DPROGRAMS="a|b" -P c_library_symbols.cmake
string(REPLACE "|" ";" programs "${PROGRAMS}")
set(transcendental
    "sin|cos|tan|asin|acos|atan|atan2|sincos|sinh|cosh|tanh|asinh|acosh|atanh|exp|exp2|exp10|expm1|log|log2|log10|log1p|logb|pow|hypot|cbrt|erf|erfc|lgamma|tgamma")
set(found)
foreach(program IN LISTS programs)
  # The dynamic symbols it imports, and its own symbol table where it has one
  # (a static C library's functions are in it by name).
  execute_process(COMMAND ${NM} -D --undefined-only ${program} OUTPUT_VARIABLE imported
                  ERROR_QUIET)
  execute_process(COMMAND ${NM} ${program} OUTPUT_VARIABLE own ERROR_QUIET)
  string(REGEX MATCHALL "[ \t](${transcendental})[fl]?(@[^\n]*)?\n" names "${imported}${own}")
  foreach(name IN LISTS names)
    string(STRIP "${name}" name)
    list(APPEND found "${program}: ${name}")
  endforeach()
  if(imported STREQUAL "" AND own STREQUAL "")
    message(FATAL_ERROR "${NM} read no symbols from ${program}")
  endif()
endforeach()
if(found)
  list(REMOVE_DUPLICATES found)
  list(JOIN found "\n  " text)
  message(FATAL_ERROR "C library functions whose last bits vary:\n  ${text}")
endif()
