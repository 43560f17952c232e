# cmake -DTEMPLATE=sw.js.in -DOUTPUT=dir/sw.js -DDIR=dir -DFILES="a;b;…" -P make_service_worker.cmake
# The service worker of the built page: its cache named by the digest of
# every file the page serves (so that a new build replaces the old cache
# whole), FILES the first view it keeps at once.
cmake_policy(VERSION 3.25)
file(GLOB_RECURSE served RELATIVE ${DIR} ${DIR}/*)
list(REMOVE_ITEM served sw.js)
list(SORT served)
set(digests "")
foreach(name IN LISTS served)
  file(SHA256 ${DIR}/${name} digest)
  string(APPEND digests "${name} ${digest}\n")
endforeach()
string(SHA256 all "${digests}")
string(SUBSTRING ${all} 0 16 HOUSES_WEB_DIGEST)
set(HOUSES_WEB_FIRST_VIEW "")
foreach(name IN LISTS FILES)
  if(HOUSES_WEB_FIRST_VIEW)
    string(APPEND HOUSES_WEB_FIRST_VIEW ", ")
  endif()
  string(APPEND HOUSES_WEB_FIRST_VIEW "'${name}'")
endforeach()
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
