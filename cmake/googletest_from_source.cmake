# GoogleTest for a cross build, from the sources Debian's googletest package
# ships: the host's libgtest cannot link into a program for another system.
set(HOUSES_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources")
if(NOT EXISTS ${HOUSES_GOOGLETEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "no GoogleTest sources in ${HOUSES_GOOGLETEST_SOURCE} "
                      "(Debian: apt-get install googletest)")
endif()
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${HOUSES_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL
                 SYSTEM)
# The googletest sources define GTest::gtest and GTest::gtest_main themselves.
foreach(target gtest gtest_main)
  target_compile_options(${target} PRIVATE -w)  # not our code: its warnings are not ours to fix
endforeach()
