# The _ext literal of core/extended.h: a constant that needs more than the
# 64-bit significand (or is a decimal fraction) does not compile.
set(soft_extended_flag)
if(HOUSES_SOFT_EXTENDED)
  set(soft_extended_flag -DHOUSES_SOFT_EXTENDED)
endif()
foreach(variant EXACT TOO_LONG DECIMAL)
  add_test(NAME ExtLiteral.${variant}
           COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only -D${variant} ${soft_extended_flag}
                   -I${CMAKE_SOURCE_DIR}/houses ${CMAKE_CURRENT_SOURCE_DIR}/compile/ext_literal.cpp)
  if(NOT variant STREQUAL "EXACT")
    set_tests_properties(ExtLiteral.${variant} PROPERTIES WILL_FAIL TRUE)
  endif()
endforeach()
