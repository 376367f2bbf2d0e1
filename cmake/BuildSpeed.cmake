# What keeps a clean build and a rebuild short: the fastest linker at hand, debug info split out
# of the objects (the linker no longer copies it), precompiled headers for what most sources of a
# layer include (game_precompile), and a compiler cache that can reuse them.
include(CheckLinkerFlag)

option(GAME_PCH "Precompile the headers most sources of a layer include" ON)

foreach(linker mold lld)
  check_linker_flag(CXX "-fuse-ld=${linker}" GAME_HAS_LD_${linker})
  if(GAME_HAS_LD_${linker})
    add_link_options("-fuse-ld=${linker}")
    set(GAME_LINKER_FLAG "-fuse-ld=${linker}")
    message(STATUS "Linker: ${linker}")
    break()
  endif()
endforeach()

# Only where there is debug info to split; the fuzz build keeps its own flags.
if(NOT GAME_FUZZ)
  add_compile_options($<$<CONFIG:Debug,RelWithDebInfo>:-gsplit-dwarf>)
  # The linker's index takes the place of the name tables GCC writes for split debug info, which
  # were more than half of every executable.
  set(CMAKE_REQUIRED_FLAGS "${GAME_LINKER_FLAG}")
  check_linker_flag(CXX "-Wl,--gdb-index" GAME_HAS_GDB_INDEX)
  unset(CMAKE_REQUIRED_FLAGS)
  if(GAME_HAS_GDB_INDEX)
    add_link_options($<$<CONFIG:Debug,RelWithDebInfo>:-Wl,--gdb-index>)
  endif()
endif()

# Static libraries list their objects instead of holding copies of them: a build folder keeps each
# object once. Only the build folder's own links read them.
option(GAME_THIN_ARCHIVES "Static libraries as thin archives" ON)
if(GAME_THIN_ARCHIVES)
  foreach(lang C CXX)
    set(CMAKE_${lang}_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
    set(CMAKE_${lang}_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
  endforeach()
endif()

# Test code keeps line tables only, enough for the backtrace of a failure: its full debug info
# was most of a build folder and of every test program. The layers it tests keep theirs.
option(GAME_TEST_FULL_DEBUG "Full debug info for the test code too" OFF)
set(CMAKE_REQUIRED_FLAGS "${GAME_LINKER_FLAG}")
check_linker_flag(CXX "-Wl,--compress-debug-sections=zlib" GAME_HAS_COMPRESS_DEBUG)
unset(CMAKE_REQUIRED_FLAGS)
# Every executable carries its debug info compressed (the debugger and the sanitizers' symbolizer
# read it as it is); with mold it costs no link time.
if(GAME_HAS_COMPRESS_DEBUG AND NOT GAME_FUZZ)
  add_link_options($<$<CONFIG:Debug,RelWithDebInfo>:-Wl,--compress-debug-sections=zlib>)
endif()
# Test code is thin: fixtures, expectations and calls into the layers, which keep their own
# optimisation. It compiles at -Og, in about half the time -O2 takes (a story's batch of tests
# 9.2 against 5.3 CPU-s), and its failures read better in a debugger.
function(game_test_code target)
  if(GAME_FUZZ)
    return()
  endif()
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo,Release>:-Og>)
  # Nothing to add where the build keeps line tables only already.
  if(NOT GAME_TEST_FULL_DEBUG AND NOT CMAKE_CXX_FLAGS_RELWITHDEBINFO MATCHES "-g1")
    target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-g1>)
  endif()
endfunction()

# ccache takes a precompiled header only with these sloppinesses (its hash of the header
# stands in for the macros and times inside it), and GCC must name the header in its output.
if(GAME_CCACHE AND GAME_PCH)
  find_program(GAME_ENV env REQUIRED)
  set(launcher "${GAME_ENV}" "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
      "${GAME_CCACHE}")
  if(CMAKE_CXX_COMPILER_LAUNCHER STREQUAL GAME_CCACHE)
    set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-fpch-preprocess)
  endif()
endif()

# GCC 12 does not keep the warnings it finds after inlining (array bounds, string overflows)
# out of the standard headers when they come from a precompiled header: it reports its known
# false ones inside std::string from sources that compile clean without one. Those warnings stay
# on in the build without precompiled headers (-DGAME_PCH=OFF) and with clang.
if(GAME_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread -Wno-restrict)
endif()

# The standard headers every layer uses.
set(GAME_PCH_STD <algorithm> <functional> <memory> <optional> <string> <string_view> <utility> <vector>)
# game_precompile(<target> <header>...): the standard set and these project headers, precompiled.
function(game_precompile target)
  if(GAME_PCH)
    # Project headers by their path from the repository root, as sources include them.
    set(headers)
    foreach(header IN LISTS ARGN)
      if(NOT header MATCHES "^<")
        set(header "<${header}>")
      endif()
      list(APPEND headers "${header}")
    endforeach()
    target_precompile_headers(${target} PRIVATE ${GAME_PCH_STD} ${headers})
  endif()
endfunction()

# game_shared_precompile(<target> <owner property> <header>...): the first target of a kind
# precompiles the headers, the others of that kind (same flags) reuse its precompiled header.
function(game_shared_precompile target owner_property)
  if(NOT GAME_PCH)
    return()
  endif()
  get_property(owner GLOBAL PROPERTY ${owner_property})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    game_precompile(${target} ${ARGN})
    set_property(GLOBAL PROPERTY ${owner_property} ${target})
  endif()
endfunction()
