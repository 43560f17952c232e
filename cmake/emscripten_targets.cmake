# The link flags of the WebAssembly build's executables
# (cmake/emscripten-wasm32.cmake). Every executable is a node program unless
# its target has the property HOUSES_WASM_BROWSER set: it then takes none of
# the node flags, and adds its own with target_link_options(), e.g.
#   set_target_properties(page PROPERTIES HOUSES_WASM_BROWSER ON)
#   target_link_options(page PRIVATE -sMODULARIZE=1 -sEXPORT_NAME=Houses)
#
# A node program: the build machine's files as they are (NODERAWFS), the
# exit status of main() passed to node, the environment of node passed in,
# and standard streams that are terminals only when node's are
# (node_prelude.js).
define_property(TARGET PROPERTY HOUSES_WASM_BROWSER
                BRIEF_DOCS "A WebAssembly executable for the browser, not for node")
set(houses_node_program $<NOT:$<BOOL:$<TARGET_PROPERTY:HOUSES_WASM_BROWSER>>>)
add_link_options(
  "$<${houses_node_program}:-sNODERAWFS=1>"
  "$<${houses_node_program}:-sEXIT_RUNTIME=1>"
  "$<${houses_node_program}:SHELL:--pre-js ${CMAKE_CURRENT_LIST_DIR}/node_prelude.js>")
