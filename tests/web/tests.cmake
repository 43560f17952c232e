# The web page's tests (web/, built by the WebAssembly build into web/ of its
# build tree) in headless Chromium (page_test.js), each group with a browser
# of its own, against the native programs built beside the build
# (cmake/host_atlas.cmake). The protocol's client comes from
# tests/web/node_modules (scripts/install-deps test: npm ci).
list(GET HOUSES_HOST_PROGRAMS 0 native_cuspreport)
list(GET HOUSES_HOST_PROGRAMS 1 native_latsheet)
set(page_groups
  Births "every golden birth"
  Planets "with the planets"
  Downloads "the downloads"
  PlaceSearch "a place typed"
  WrongInput "a wrong input"
  TablePage "the table page"
  Layout "screenshots"
  FirstView "the first view"
  Offline "offline")
while(page_groups)
  list(POP_FRONT page_groups name pattern)
  add_test(NAME WebPage.${name}
           COMMAND ${HOUSES_NODE} --test-reporter=tap "--test-name-pattern=^${pattern}"
                   ${CMAKE_SOURCE_DIR}/tests/web/page_test.js --site ${CMAKE_BINARY_DIR}/web
                   --cuspreport ${native_cuspreport} --latsheet ${native_latsheet}
                   --golden ${CMAKE_SOURCE_DIR}/tests/golden
                   --screenshots ${CMAKE_BINARY_DIR}/web-screenshots)
  set_tests_properties(WebPage.${name} PROPERTIES LABELS web TIMEOUT 300)
endwhile()
