# The atlas of tests/fixtures/atlas, made by `generator` (a program of the
# build machine; `generator_target` builds it) at build time, for the
# reader's tests of `target` (ATLAS_FIXTURE_FILE).
function(houses_fixture_atlas target generator generator_target)
  set(fixture ${CMAKE_SOURCE_DIR}/tests/fixtures/atlas)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/fixture_atlas.bin)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${generator} ${fixture}/places.txt ${fixture}/pl.mo ${fixture}/en.mo ${output}
    DEPENDS ${generator_target} ${generator} ${fixture}/places.txt ${fixture}/pl.mo ${fixture}/en.mo
    COMMENT "The fixture's atlas"
    VERBATIM)
  add_custom_target(${target}_fixture_atlas DEPENDS ${output})
  add_dependencies(${target} ${target}_fixture_atlas)
  target_compile_definitions(${target} PRIVATE ATLAS_FIXTURE_FILE="${output}")
endfunction()
