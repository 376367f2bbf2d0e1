# One static library per layer: every .cpp under the layer's folder, headers beside them,
# included by their path from the repository root. A layer with no sources yet is an
# interface library, so the chain of layers stays whole while it grows.
# PCH: project headers most of its sources include, precompiled with the standard ones.
function(game_layer name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS;PCH" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    game_precompile(${name} ${ARG_PCH})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
  game_check_headers(${name} DIR "${CMAKE_CURRENT_SOURCE_DIR}" LINK ${name} ${ARG_PRIVATE_DEPS})
endfunction()

# One test executable per folder of tests/; every TEST is a CTest case of its own.
function(game_test_suite name)
  cmake_parse_arguments(ARG "" "" "DEPS;PCH" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  game_test_debug_info(${name})
  game_precompile(${name} <gmock/gmock.h> <gtest/gtest.h> ${ARG_PCH})
  game_check_headers(${name} DIR "${CMAKE_CURRENT_SOURCE_DIR}" LINK ${ARG_DEPS} GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "GAME_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
