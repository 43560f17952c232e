# The platform parts of a folder: the sources in its posix/ or windows/
# subfolder, whichever the target system takes.
function(houses_platform_sources out_var dir)
  if(WIN32)
    set(platform windows)
  else()
    set(platform posix)
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/${platform}/*.cpp)
  set(${out_var} ${sources} PARENT_SCOPE)
endfunction()
