# Unity (jumbo) batches, a supplement to the light headers (docs/architecture.md, "Build"): with
# VH_UNITY_BUILD on, the sources of each folder are compiled up to VH_UNITY_BATCH (tests:
# VH_TEST_UNITY_BATCH) at a time as one translation unit (CMake's UNITY_BUILD in GROUP mode), so
# the standard library and the shared headers are parsed, and the templates they share compiled,
# once per batch instead of once per source. A folder of n sources makes ceil(n / batch)
# batches of nearly equal size, in path order; adding a source reshuffles only its own folder.
# Names a source keeps to itself (anonymous namespace, static, file-scope using) are therefore
# shared with the other sources of its batch and must not clash.
option(VH_UNITY_BUILD "Compile each folder's sources in batches (unity build)" ON)
set(VH_UNITY_BATCH 12 CACHE STRING "Sources per unity batch of the libraries")
set(VH_TEST_UNITY_BATCH 12 CACHE STRING "Sources per unity batch of the test executables")
# The sanitizer build runs the stage roads several times slower; its preset raises this.
set(VH_TEST_TIMEOUT 120 CACHE STRING "Seconds one test may run before ctest stops it")

# vh_unity(<target> <batch> <sources>...): puts the sources into folder batches of the target
# (a folder's only source stays on its own).
function(vh_unity target batch)
  if(NOT VH_UNITY_BUILD OR batch LESS 2)
    return()
  endif()
  set(dirs "")
  foreach(src ${ARGN})
    get_filename_component(dir ${src} DIRECTORY)
    string(MAKE_C_IDENTIFIER "${dir}" key)
    if(NOT DEFINED files_${key})
      list(APPEND dirs ${dir})
      set(files_${key} "")
    endif()
    list(APPEND files_${key} ${src})
  endforeach()
  foreach(dir ${dirs})
    string(MAKE_C_IDENTIFIER "${dir}" key)
    list(LENGTH files_${key} n)
    if(n LESS 2)
      continue()
    endif()
    math(EXPR groups "(${n} + ${batch} - 1) / ${batch}")
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${dir})
    string(MAKE_C_IDENTIFIER "${rel}" name)
    set(i 0)
    foreach(src ${files_${key}})
      math(EXPR g "${i} * ${groups} / ${n}")
      set_source_files_properties(${src} PROPERTIES UNITY_GROUP "${name}_${g}")
      math(EXPR i "${i} + 1")
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # GCC warns of a class in an anonymous namespace used by another class when the code is in an
  # included file, which every source of a batch is (a test fixture and its tests).
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()

# vh_unity_alone(<sources>...): from a folder's CMakeLists.txt, compiles the sources of the
# current library on their own, outside the batches (sources written to be separate units).
function(vh_unity_alone)
  set_source_files_properties(${ARGN} TARGET_DIRECTORY ${VH_MODULE} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# The layers whose code runs on a tap, not on every frame (the screens over the lobby and the
# stage, start-up and the lobby, the developer tools), are compiled at VH_COLD_OPTIMIZATION in
# the optimised presets: it saves about a seventh of a screens batch's compile time (about 5 % of
# the whole build), and no frame of the battle, the match or the table load runs their code. Empty: the preset's own level.
set(VH_COLD_OPTIMIZATION "-O1" CACHE STRING "Optimisation of the tap-driven layers in Release builds")

# vh_module(<name> [COLD] [FOLDERS <folders>...] [DEPS <targets>...])
#   One static library per layer, built from every .cpp below its folders under
#   src/ (by default the folder of its own name). Headers are included as
#   "<folder>/<File>.h" from src/. DEPS lists the lower layers whose headers the
#   library includes, and any outside libraries; the layer check
#   (scripts/check-layers, run by the tests) holds the sources to it. A folder's
#   own CMakeLists.txt, when present, adds its extras to the library. COLD: a layer
#   compiled at VH_COLD_OPTIMIZATION.
function(vh_module name)
  cmake_parse_arguments(M "COLD" "" "FOLDERS;DEPS" ${ARGN})
  if(NOT M_FOLDERS)
    set(M_FOLDERS ${name})
  endif()
  set(srcs "")
  foreach(folder ${M_FOLDERS})
    file(GLOB_RECURSE folder_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND srcs ${folder_srcs})
  endforeach()
  list(FILTER srcs EXCLUDE REGEX "/demo/")
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_link_libraries(${name} PUBLIC vh_options ${M_DEPS})
    vh_unity(${name} ${VH_UNITY_BATCH} ${srcs})
    if(M_COLD AND VH_COLD_OPTIMIZATION)
      target_compile_options(${name} PRIVATE $<$<CONFIG:Release>:${VH_COLD_OPTIMIZATION}>)
    endif()
  else()
    # A layer whose folders hold headers only so far.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE vh_options ${M_DEPS})
  endif()
  set(layer_deps "")
  foreach(dep ${M_DEPS})
    if(NOT dep MATCHES "::")
      list(APPEND layer_deps ${dep})
    endif()
  endforeach()
  string(REPLACE ";" " " folders_text "${M_FOLDERS}")
  string(REPLACE ";" " " deps_text "${layer_deps}")
  set_property(GLOBAL APPEND PROPERTY VH_LAYERS "${name}: ${folders_text} | ${deps_text}")
  foreach(folder ${M_FOLDERS})
    set(VH_MODULE ${name})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
      add_subdirectory(${folder})
    endif()
  endforeach()
endfunction()

# Writes the layers declared so far to <build>/layers.txt, one line a library:
# "<name>: <folders> | <deps>", lowest first, for the layer check.
function(vh_write_layers)
  get_property(layers GLOBAL PROPERTY VH_LAYERS)
  string(REPLACE ";" "\n" text "${layers}")
  file(WRITE ${CMAKE_BINARY_DIR}/layers.txt "${text}\n")
endfunction()

# The test executables' own sources (and the test helper libraries) are compiled at
# VH_TEST_OPTIMIZATION in the optimised presets: they are test bodies and fixtures, whose
# speed does not matter, while the libraries they test keep the preset's -O2 (and the
# benchmarks keep it whole). Empty: the preset's own level.
set(VH_TEST_OPTIMIZATION "-Og" CACHE STRING "Optimisation of the test sources in Release builds")
function(vh_test_sources target)
  if(VH_TEST_OPTIMIZATION)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:${VH_TEST_OPTIMIZATION}>)
  endif()
endfunction()

# vh_test(<name> [EXCLUDE <regex>] [DEPS <targets>...])
#   One GoogleTest executable per test folder, <name>_tests, from every .cpp
#   below the folder but those matching EXCLUDE (the folder's support library);
#   each test case becomes a CTest test labelled <name>.
function(vh_test name)
  cmake_parse_arguments(T "" "EXCLUDE" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(T_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${T_EXCLUDE}")
  endif()
  if(NOT srcs)
    return() # a folder whose tests are still to come
  endif()
  add_executable(${name}_tests ${srcs})
  target_link_libraries(${name}_tests PRIVATE vh_options ${T_DEPS} GTest::gmock GTest::gtest_main)
  if(TARGET test_shipped_globals AND NOT name MATCHES "^(layers|support|platform|engine)$")
    target_link_libraries(${name}_tests PRIVATE test_shipped_globals)
  endif()
  vh_test_sources(${name}_tests)
  vh_unity(${name}_tests ${VH_TEST_UNITY_BATCH} ${srcs})
  gtest_discover_tests(${name}_tests
    DISCOVERY_TIMEOUT 120
    PROPERTIES LABELS ${name} TIMEOUT ${VH_TEST_TIMEOUT}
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
