# Cross build for 64-bit Windows with MinGW-w64 (the posix thread model, which
# has std::thread). The programs and tests are linked statically, so that no
# DLL beyond those of Windows itself has to travel with the .exe files, and
# they run under Wine on the build machine: ctest and the test discovery go
# through cmake/wine-run, which keeps its Wine prefix in the build tree.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C and C++ runtimes and winpthreads linked in: the .exe imports only
# Windows' own DLLs (KERNEL32, msvcrt and the like). binmode.o makes every
# descriptor the C runtime opens binary, standard input and output included:
# CR LF is read and written as it stands, and Ctrl-Z is a byte like any other.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static ${CMAKE_FIND_ROOT_PATH}/lib/binmode.o")

# O_CLOEXEC is O_NOINHERIT to the Windows C runtime: a descriptor that a
# child process does not inherit.
add_compile_definitions(O_CLOEXEC=_O_NOINHERIT)

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run)
