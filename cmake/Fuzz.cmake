# Fuzz targets (libFuzzer) for the parsers of outside data, built with -DGAME_FUZZ=ON by clang.
# The whole tree is then instrumented for coverage and built with AddressSanitizer and
# UndefinedBehaviorSanitizer; fuzz/ adds one executable per target (see fuzz/README.md).
option(GAME_FUZZ "Build the libFuzzer targets in fuzz/ (needs clang)" OFF)
if(GAME_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "GAME_FUZZ needs clang: configure with CC=clang CXX=clang++")
  endif()
  if(GAME_SANITIZE OR GAME_TSAN)
    message(FATAL_ERROR "GAME_FUZZ brings its own sanitizers: leave GAME_SANITIZE and GAME_TSAN off")
  endif()
  # Clang 14 cannot emit its function-type check next to coverage counters in coroutines
  # ("cannot represent a difference across sections"), so that one check is left out.
  # Line tables are all a crash's report needs; -O1 as libFuzzer suggests, cheaper to compile.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow -fno-sanitize=function
                      -fno-sanitize-recover=undefined,float-cast-overflow -fno-omit-frame-pointer
                      -O1 -gline-tables-only)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

# One fuzz target: fuzz/<name>.cpp linked with the layers it reads through.
function(game_fuzz_target name)
  add_executable(${name} ${name}.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_property(GLOBAL APPEND PROPERTY GAME_FUZZ_TARGETS ${name})
endfunction()
