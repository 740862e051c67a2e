# Each folder below a top folder (platform/object, core/storage, ...) is one module library
# named vh_<top>_<module>; the top folder's library vh_<top> links them all. A module lists
# its dependencies in its own CMakeLists.txt, so the linker enforces the direction.

# vh_module([DEBUG_TOOL] DEPS dep...): a library from every .cpp below the current folder. A
# DEBUG_TOOL module (controls that hand out goods or wipe the record) stays out of its top
# folder's library: the game links it only with VH_DEBUG_TOOLS (VH_DEBUG_TOOL_MODULES).
function(vh_module)
  cmake_parse_arguments(M "DEBUG_TOOL" "" "DEPS" ${ARGN})
  get_filename_component(mod "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
  get_filename_component(topdir "${CMAKE_CURRENT_SOURCE_DIR}" DIRECTORY)
  get_filename_component(top "${topdir}" NAME)
  set(name vh_${top}_${mod})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${M_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()
  if(M_DEBUG_TOOL)
    set_property(GLOBAL APPEND PROPERTY VH_DEBUG_TOOL_MODULES ${name})
  else()
    set_property(GLOBAL APPEND PROPERTY VH_MODULES_${top} ${name})
  endif()
  # For the include check: the module, its folder and its declared deps.
  string(REPLACE ";" "," deps "${M_DEPS}")
  set_property(GLOBAL APPEND PROPERTY VH_MODULE_GRAPH "${name}|${top}/${mod}|${deps}")
endfunction()

# vh_top_folder(top): adds every module folder of a top folder and the top library.
function(vh_top_folder top)
  file(GLOB children LIST_DIRECTORIES true "${PROJECT_SOURCE_DIR}/${top}/*")
  foreach(child ${children})
    if(IS_DIRECTORY "${child}" AND EXISTS "${child}/CMakeLists.txt")
      add_subdirectory("${child}")
    endif()
  endforeach()
  get_property(mods GLOBAL PROPERTY VH_MODULES_${top})
  add_library(vh_${top} INTERFACE)
  target_link_libraries(vh_${top} INTERFACE ${mods})
endfunction()

# vh_test(NAME name [DIR dir] DEPS dep...): one test executable from every .cpp in the folder
# (the current one unless DIR is given).
function(vh_test)
  cmake_parse_arguments(T "" "NAME;DIR" "DEPS" ${ARGN})
  if(NOT T_DIR)
    set(T_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS "${T_DIR}/*.cpp")
  if(NOT srcs)
    return()  # a suite being started has no tests yet
  endif()
  add_executable(${T_NAME} ${srcs})
  target_link_libraries(${T_NAME} PRIVATE ${T_DEPS} GTest::gmock_main)
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  vh_test_properties(${T_NAME})
endfunction()

# Suites that run work on other threads; the thread-sanitizer build runs these (label "threads",
# built by the target thread_suites).
add_custom_target(thread_suites)
set(VH_THREAD_SUITES test_core_time test_core_events test_core_net test_core_resources test_core_log
    test_core_storage test_platform_io test_platform_net test_platform_log test_ui_servicewindows test_fault_tables
    test_platform_ads test_shell_ads
    test_player_login test_player_myself test_player_windows
    test_player_mail test_app_playerwindows test_player_rank
    CACHE INTERNAL "")

# vh_test_properties(test): what every test gets. Its own temporary folder in the build tree, so
# that build trees and parallel runs never share files; under CI=true a skipped test fails.
function(vh_test_properties name)
  set(tmp "${PROJECT_BINARY_DIR}/test-tmp/${name}")
  file(MAKE_DIRECTORY "${tmp}")
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "VH_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data;TMPDIR=${tmp}")
  if(name IN_LIST VH_THREAD_SUITES)
    set_tests_properties(${name} PROPERTIES LABELS threads)
    if(TARGET ${name})
      add_dependencies(thread_suites ${name})
    endif()
  endif()
  if(VH_CI)
    set_tests_properties(${name} PROPERTIES FAIL_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
  endif()
endfunction()
