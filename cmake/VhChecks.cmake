# Build checks and sanitizer configurations.
#
# VH_CI (on when the environment says CI=true): the window layer and the virtual display its
# tests use are required, so a CI run cannot quietly drop the window tests; a skipped test fails.
option(VH_CI "Fail instead of leaving out what CI must run" OFF)
if(NOT VH_CI AND DEFINED ENV{CI} AND NOT "$ENV{CI}" MATCHES "^(|0|false|FALSE|no)$")
  set(VH_CI ON)
endif()

# Called once the platform modules are known.
function(vh_ci_checks)
  if(NOT VH_CI)
    return()
  endif()
  if(NOT TARGET vh_platform_render)
    message(FATAL_ERROR "CI: SDL2 with SDL2_image, SDL2_ttf and SDL2_mixer is required (bash scripts/install-deps.sh)")
  endif()
  find_program(VH_XVFB Xvfb)
  if(NOT VH_XVFB)
    message(FATAL_ERROR "CI: Xvfb is required for the window tests (bash scripts/install-deps.sh)")
  endif()
endfunction()

# The include graph is the dependency graph: a module may include the headers of another module
# only when it depends on it (directly or through its deps), as its CMakeLists.txt declares.
# Every module's declared deps are written out at configure time; the check runs as a test.
function(vh_include_check)
  get_property(graph GLOBAL PROPERTY VH_MODULE_GRAPH)
  list(JOIN graph "\n" text)
  file(WRITE "${PROJECT_BINARY_DIR}/module-graph.txt" "${text}\n")
  add_test(NAME module_include_graph
           COMMAND ${CMAKE_COMMAND} -DGRAPH=${PROJECT_BINARY_DIR}/module-graph.txt -DSOURCE=${PROJECT_SOURCE_DIR}
                   -P "${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake")
endfunction()
