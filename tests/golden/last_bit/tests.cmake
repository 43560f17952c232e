# Goldens that see the last bit: the whole table of latitudes -89 to 89 and
# a batch of 3000 charts with their dwady and planets, in full precision,
# compared by their SHA-256 digests (check_output.cmake). The same tests
# run in every build, native or cross (CMAKE_CROSSCOMPILING_EMULATOR).
set(last_bit_dir ${CMAKE_SOURCE_DIR}/tests/golden/last_bit)
set(last_bit_work ${CMAKE_BINARY_DIR}/tests/last_bit)
set(last_bit_births ${last_bit_work}/births.csv)
if(NOT EXISTS ${last_bit_births})
  execute_process(COMMAND ${CMAKE_COMMAND} -DOUTPUT=${last_bit_births} -P
                          ${last_bit_dir}/births.cmake COMMAND_ERROR_IS_FATAL ANY)
endif()

# houses_golden_check(NAME PROGRAM OUTPUT [DIGEST name | EXPECTED file]
#                     [STRIDE lines] [INPUT file] [ENV settings...] [ARGS args...])
function(houses_golden_check name program output)
  cmake_parse_arguments(PARSE_ARGV 3 check "" "DIGEST;EXPECTED;INPUT;STRIDE" "ENV;ARGS")
  # Lists go to the script with "|" between their items (add_test would
  # split them at their semicolons).
  string(JOIN "|" emulator ${CMAKE_CROSSCOMPILING_EMULATOR})
  string(JOIN "|" arguments ${check_ARGS})
  string(JOIN "|" settings ${check_ENV})
  set(defines -DPROGRAM=$<TARGET_FILE:${program}> "-DEMULATOR=${emulator}" "-DARGS=${arguments}"
              -DOUTPUT=${output} -DWORK=${last_bit_work}/${name} -DBIRTHS=${last_bit_births}
              "-DENV=${settings}")
  if(check_DIGEST)
    list(APPEND defines -DDIGEST=${last_bit_dir}/${check_DIGEST}.sha256
         -DSAMPLE=${last_bit_dir}/${check_DIGEST}.sample.csv)
  else()
    list(APPEND defines -DEXPECTED=${check_EXPECTED})
  endif()
  if(check_STRIDE)
    list(APPEND defines -DSTRIDE=${check_STRIDE})
  endif()
  if(check_INPUT)
    list(APPEND defines -DINPUT=${check_INPUT})
  endif()
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} ${defines} -P ${last_bit_dir}/check_output.cmake)
  set_tests_properties(${name} PROPERTIES LABELS golden TIMEOUT 600)
endfunction()

houses_golden_check(LastBit.TableCsv latsheet - DIGEST table_-89_89
                    ARGS --lat -89:89 --format csv -o -)
houses_golden_check(LastBit.BatchCsv cuspreport - DIGEST batch_3000 STRIDE 500
                    ARGS --batch @BIRTHS@ --format csv --dwady --planets -q -o -)
# The same births without dwady or planets: the cusps alone, which the batch
# takes from a division of the houses' first points only.
houses_golden_check(LastBit.BatchCusps cuspreport - DIGEST batch_3000_cusps STRIDE 500
                    ARGS --batch @BIRTHS@ --format csv -q -o -)
# The planets' batch once more with the rounded functions' plain kernels
# forced (no fused multiply-add, no four-wide ones): the processor's kernels
# must not show in a single bit.
houses_golden_check(LastBit.BatchCsvPlainKernels cuspreport - DIGEST batch_3000 STRIDE 500
                    ENV HOUSES_FAST_GENERIC=1
                    ARGS --batch @BIRTHS@ --format csv --dwady --planets -q -o -)

# The same bits need the programs to stay off the C library's transcendental
# functions (planets/detail/erfa_math.h): read from their symbol tables,
# where a program has one (ELF and PE; a WebAssembly module keeps no names,
# and there the digests above are the check).
if(NOT EMSCRIPTEN)
  add_test(NAME LastBit.NoCLibraryTranscendentals
           COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM}
                   "-DPROGRAMS=$<TARGET_FILE:cuspreport>|$<TARGET_FILE:latsheet>"
                   -P ${last_bit_dir}/c_library_symbols.cmake)
  set_tests_properties(LastBit.NoCLibraryTranscendentals PROPERTIES LABELS golden)
endif()
