# How the programs are linked on ELF systems, for a short start: every
# function and object in a section of its own, so that the linker drops what
# nothing calls (a third of the code the libraries bring: fewer pages to
# fault in at every start), and the relative relocations of a position-
# independent program packed (DT_RELR) where the linker and the C library
# know them, so that the loader reads a table of a few hundred bytes instead
# of one of a hundred kilobytes. Neither changes a single instruction of what
# is kept. Every symbol is bound at start and the table of them made
# read-only with the relocated data (-z now: full RELRO), which costs a
# program that calls no more of the C library than these do nothing that 800
# interleaved runs could tell.
if(WIN32 OR EMSCRIPTEN OR APPLE)
  return()
endif()
include(CheckLinkerFlag)
add_compile_options(-ffunction-sections -fdata-sections)
add_link_options(-Wl,--gc-sections -Wl,-z,relro -Wl,-z,now)
# A linker that does not pack for its target only warns that it ignores the
# option: asked with warnings fatal, it says no.
check_linker_flag(CXX "-Wl,--fatal-warnings,-z,pack-relative-relocs" HOUSES_PACKED_RELOCATIONS)
if(HOUSES_PACKED_RELOCATIONS)
  add_link_options(-Wl,-z,pack-relative-relocs)
endif()
