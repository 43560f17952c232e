# Cross build for 64-bit ARM Linux with Debian's cross compiler
# (g++-aarch64-linux-gnu). The programs and tests run on the build machine
# under qemu's user-mode emulator (qemu-user-static): ctest, the test
# discovery and the golden checks go through CMAKE_CROSSCOMPILING_EMULATOR,
# which finds the ARM C library, the dynamic loader and libstdc++ in the
# cross compiler's own tree (-L). Files that are not in that tree (the zone
# files, the locales) are the build machine's, as qemu falls back to them.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

set(HOUSES_AARCH64_ROOT /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH ${HOUSES_AARCH64_ROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static -L ${HOUSES_AARCH64_ROOT})
