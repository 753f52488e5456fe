# vh_module(<name> [FOLDERS <folders>...] [DEPS <targets>...])
#   One static library per layer, built from every .cpp below its folders under
#   src/ (by default the folder of its own name). Headers are included as
#   "<folder>/<File>.h" from src/. DEPS lists the lower layers whose headers the
#   library includes, and any outside libraries; the layer check
#   (scripts/check-layers, run by the tests) holds the sources to it. A folder's
#   own CMakeLists.txt, when present, adds its extras to the library.
function(vh_module name)
  cmake_parse_arguments(M "" "" "FOLDERS;DEPS" ${ARGN})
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

# vh_test(<name> [DEPS <targets>...])
#   One GoogleTest executable per test folder, <name>_tests, from every .cpp
#   below the folder; each test case becomes a CTest test labelled <name>.
function(vh_test name)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return() # a folder whose tests are still to come
  endif()
  add_executable(${name}_tests ${srcs})
  target_link_libraries(${name}_tests PRIVATE vh_options ${T_DEPS} GTest::gmock GTest::gtest_main)
  if(TARGET test_shipped_globals AND NOT name MATCHES "^(layers|support|platform|engine)$")
    target_link_libraries(${name}_tests PRIVATE test_shipped_globals)
  endif()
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
