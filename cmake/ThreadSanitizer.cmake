# -DGAME_TSAN=ON builds with ThreadSanitizer, for the tests of the threaded layers (base, net,
# rest, platform): `bash scripts/setup.sh tsan` builds only those in build-tsan/ and runs them.
option(GAME_TSAN "Build with ThreadSanitizer" OFF)
if(GAME_TSAN)
  if(GAME_SANITIZE)
    message(FATAL_ERROR "GAME_TSAN and GAME_SANITIZE do not mix: use separate build folders")
  endif()
  # As the other sanitizers: -Og with line tables, enough for its reports.
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -Og -g1)
  add_link_options(-fsanitize=thread)
endif()
