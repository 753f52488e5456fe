# vh_module(<name> [DEPS <targets>...])
#   One static library per subsystem folder, built from every .cpp below the
#   folder that calls it. Headers are included as "<folder>/<File>.h" from src/.
function(vh_module name)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${srcs})
  target_link_libraries(${name} PUBLIC vh_options ${M_DEPS})
endfunction()

# vh_test(<name> [DEPS <targets>...])
#   One GoogleTest executable per test folder, <name>_tests, from every .cpp
#   below the folder; each test case becomes a CTest test labelled <name>.
function(vh_test name)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name}_tests ${srcs})
  target_link_libraries(${name}_tests PRIVATE vh_options ${T_DEPS} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name}_tests
    DISCOVERY_TIMEOUT 120
    PROPERTIES LABELS ${name} TIMEOUT 120
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endfunction()

# vh_bench(<name> [DEPS <targets>...]) : one Google Benchmark executable.
function(vh_bench name)
  cmake_parse_arguments(B "" "" "DEPS" ${ARGN})
  add_executable(${name} ${B_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE vh_options ${B_DEPS} benchmark::benchmark)
endfunction()

# Adds every listed subfolder that has a CMakeLists.txt, in the given order.
macro(vh_add_subdirectories)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endmacro()
