# Cross build for WebAssembly with Emscripten (Debian's emscripten package).
# The programs and the tests are node programs that see the build machine's
# own files (NODERAWFS): ctest and the test discovery run them through node
# (CMAKE_CROSSCOMPILING_EMULATOR), and the zone files and the atlas are read
# where the environment names them (HOUSES_ZONEINFO, HOUSES_ATLAS: the
# program has no directory of its own to look in). A target meant for a
# browser instead sets the property HOUSES_WASM_BROWSER and takes the link
# flags it needs with target_link_options() (cmake/emscripten_targets.cmake).
#
# No threads: the build has no -pthread (a threaded module needs
# SharedArrayBuffer, which a browser gives only to a page served with
# cross-origin isolation). std::thread then refuses to start, and the
# programs compute on their main thread.
set(HOUSES_EMSCRIPTEN_ROOT /usr/share/emscripten CACHE PATH "Emscripten's tree")

# emcc runs node for its own JavaScript tools (the optimiser needs acorn,
# which Debian keeps in /usr/share/nodejs): for the configuration's checks
# here, and for every link of the build through the launcher below.
set(ENV{NODE_PATH} /usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
set(CMAKE_C_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# Node 20 has fetch(), which the module's loader then takes to read the
# .wasm file beside it and cannot (a path is no URL); without it the loader
# reads the file itself.
find_program(HOUSES_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${HOUSES_NODE} --no-experimental-fetch)

include(${HOUSES_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake)

# C++ exceptions caught (Emscripten's default aborts at the first throw),
# on every compile and link.
# std::bit_cast, which its libc++ lacks (emscripten_bit_cast.h).
set(CMAKE_CXX_FLAGS_INIT "-fexceptions -include ${CMAKE_CURRENT_LIST_DIR}/emscripten_bit_cast.h")
set(CMAKE_C_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions -sALLOW_MEMORY_GROWTH=1")
