# Each folder below a top folder (platform/object, core/storage, ...) is one module library
# named vh_<top>_<module>; the top folder's library vh_<top> links them all. A module lists
# its dependencies in its own CMakeLists.txt, so the linker enforces the direction.

# vh_module(DEPS dep...): a library from every .cpp below the current folder.
function(vh_module)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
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
  set_property(GLOBAL APPEND PROPERTY VH_MODULES_${top} ${name})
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
  set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT "VH_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data")
endfunction()
