# Every header compiles on its own: the target header_check builds one generated source a header,
# which includes its header alone (twice, so a missing #pragma once shows too), with the usage
# requirements of the library the header belongs to and no precompiled header. The compiler only
# checks them (-fsyntax-only: no code, no debug info, a fifth less time); the launcher leaves an
# empty object behind, so a header is checked again only when it or what it includes changes.
add_custom_target(header_check)
set(GAME_HEADER_CHECK_LAUNCHER "${CMAKE_BINARY_DIR}/header_check/syntax-only.sh")
file(CONFIGURE OUTPUT "${GAME_HEADER_CHECK_LAUNCHER}" @ONLY CONTENT [=[
for arg in "$@"; do
  [ "${prev-}" = -o ] && object=$arg
  prev=$arg
done
"$@" -fsyntax-only && : > "$object"
]=])

# game_check_headers(<name> DIR <folder> LINK <libraries>... [EXCLUDE <regex>...] [MATCH <regex>])
function(game_check_headers name)
  cmake_parse_arguments(ARG "" "DIR;MATCH" "LINK;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS "${ARG_DIR}/*.h")
  foreach(regex IN LISTS ARG_EXCLUDE)
    list(FILTER headers EXCLUDE REGEX "${regex}")
  endforeach()
  if(ARG_MATCH)
    list(FILTER headers INCLUDE REGEX "${ARG_MATCH}")
  endif()
  if(NOT headers)
    return()
  endif()
  set(sources)
  foreach(header IN LISTS headers)
    file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${header}")
    set(source "${CMAKE_BINARY_DIR}/header_check/${rel}.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "#include \"${rel}\"\n#include \"${rel}\"\n" @ONLY)
    list(APPEND sources "${source}")
  endforeach()
  add_library(${name}_headers OBJECT EXCLUDE_FROM_ALL ${sources})
  target_link_libraries(${name}_headers PRIVATE ${ARG_LINK})
  target_include_directories(${name}_headers PRIVATE "${PROJECT_SOURCE_DIR}")
  set_target_properties(${name}_headers PROPERTIES DISABLE_PRECOMPILE_HEADERS ON
                        CXX_COMPILER_LAUNCHER "sh;${GAME_HEADER_CHECK_LAUNCHER}")
  add_dependencies(header_check ${name}_headers)
endfunction()
