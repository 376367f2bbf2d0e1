# The layers and stories as shared libraries: each test program then carries only its own code.
# The sanitizer build takes them, where every program holding the whole instrumented game made
# a build folder of 14 GB; the normal build stays static. The test kit stays static
# as it holds the test framework, which must exist once in a program.
option(GAME_SHARED_LIBS "Build the layers and the stories as shared libraries" ${GAME_SANITIZE})
if(GAME_SHARED_LIBS)
  set(GAME_LIBRARY_TYPE SHARED)
else()
  set(GAME_LIBRARY_TYPE STATIC)
endif()

# Nothing is exported by macro (every symbol is visible), and without the <target>_EXPORTS macro
# the libraries of a kind can share one precompiled header.
function(game_library_defaults target)
  set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
endfunction()

# game_layer_precompile(<target> <owner property> <header>...): a target that names project headers
# of its own precompiles them; those with the standard headers alone share one precompiled header
# of their kind (each is about 60 MB, 110 MB with the test framework).
function(game_layer_precompile target owner_property)
  list(FILTER ARGN EXCLUDE REGEX "^$")
  set(own ${ARGN})
  list(FILTER own EXCLUDE REGEX "^<")
  if(own)
    game_precompile(${target} ${ARGN})
  else()
    game_shared_precompile(${target} ${owner_property} ${ARGN})
  endif()
endfunction()

# Sources of a library or test program compile in batches of GAME_UNITY_BATCH, one translation unit
# each: the headers they share are parsed and their inline code made once a batch, not once a
# source. -DGAME_UNITY=OFF compiles every source on its own (e.g. to check its includes).
option(GAME_UNITY "Compile the sources of a layer or test program in batches" ON)
set(GAME_UNITY_BATCH 8 CACHE STRING "Sources in one batch of a unity build")
function(game_unity target)
  if(GAME_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${GAME_UNITY_BATCH})
    # GCC warns of a type with linkage holding a file-local one (a coroutine's frame, a lambda's
    # capture) outside the main file, which every batched source now is; in headers, where it
    # means something, the header check still reports it.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
endfunction()

# One library per layer (static; shared with GAME_SHARED_LIBS): every .cpp under the layer's folder, headers beside them,
# included by their path from the repository root. A layer with no sources yet is an
# interface library, so the chain of layers stays whole while it grows.
# PCH: project headers most of its sources include, precompiled with the standard ones.
# Layers and test suites are unity builds (game_unity): file-local helpers get names of their own
# file (ParseIsDigit, not IsDigit), as they would in one translation unit.
function(game_layer name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS;PCH" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(sources)
    add_library(${name} ${GAME_LIBRARY_TYPE} ${sources})
    game_library_defaults(${name})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    game_layer_precompile(${name} GAME_LAYER_PCH_OWNER ${ARG_PCH})
    game_unity(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
  game_check_headers(${name} DIR "${CMAKE_CURRENT_SOURCE_DIR}" LINK ${name} ${ARG_PRIVATE_DEPS})
endfunction()

# How a test program becomes CTest cases: every TEST a case of its own (0), or the program run
# whole in that many shards, with googletest's own sharding. The sanitizer builds take 4: starting
# an instrumented process was most of a short test's time (4,249 processes under ASan took 1,350
# CPU-s, the same tests in 132 shards 305).
if(GAME_SANITIZE OR GAME_TSAN)
  set(GAME_TEST_SHARDS 4 CACHE STRING "Shards a test program runs in (0: one CTest case a TEST)")
else()
  set(GAME_TEST_SHARDS 0 CACHE STRING "Shards a test program runs in (0: one CTest case a TEST)")
endif()
function(game_add_tests target)
  set(environment "GAME_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  if(GAME_TEST_SHARDS GREATER 0)
    math(EXPR last "${GAME_TEST_SHARDS} - 1")
    foreach(index RANGE ${last})
      add_test(NAME ${target}.shard${index} COMMAND ${target})
      set_tests_properties(${target}.shard${index} PROPERTIES ENVIRONMENT
        "${environment};GTEST_TOTAL_SHARDS=${GAME_TEST_SHARDS};GTEST_SHARD_INDEX=${index}")
    endforeach()
  else()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${environment}")
  endif()
endfunction()

# One test executable per folder of tests/; every TEST is a CTest case of its own. NO_UNITY: each
# source on its own (a suite of few, long sources, or sources that open several namespaces).
function(game_test_suite name)
  cmake_parse_arguments(ARG "NO_UNITY" "" "DEPS;PCH" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  game_test_code(${name})
  game_layer_precompile(${name} GAME_TEST_SUITE_PCH_OWNER <gmock/gmock.h> <gtest/gtest.h> ${ARG_PCH})
  if(NOT ARG_NO_UNITY)
    game_unity(${name})
  endif()
  game_check_headers(${name} DIR "${CMAKE_CURRENT_SOURCE_DIR}" LINK ${ARG_DEPS} GTest::gmock)
  game_add_tests(${name})
endfunction()
