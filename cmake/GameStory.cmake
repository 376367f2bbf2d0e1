# One library per story (and one for the puzzle library), built from its own folder:
#   <Level>.h / <Level>.cpp     the level classes and the story's helpers
#   <Level>.scene.cpp           the level's scene builder and solution; defines
#                               void stories::Register<Level>(engine::SceneRegistry&)
#   *_test.cpp                  the story's tests, in a test executable of its own
# The story's scene registration (stories::Register<Story>Scenes) is generated from the
# *.scene.cpp files present, so adding a level is adding its files to the folder. The library is a
# unity build: level files share one translation unit with their neighbours, so helpers go to the
# story's kit, not into anonymous namespaces.
set(GAME_STORY_REGISTRATION_TEMPLATE "${CMAKE_CURRENT_LIST_DIR}/StoryScenes.cpp.in")
set(GAME_STORY_ALL_TEMPLATE "${CMAKE_CURRENT_LIST_DIR}/AllStories.cpp.in")

# Every story library and every story's tests build with the same flags, so each kind shares one
# precompiled header (made once, by the first story) instead of making its own.
set(GAME_STORY_PCH game/core/Level.h game/Prelude.h engine/core/GameObject.h engine/core/RectTransform.h
    engine/core/SceneManager.h engine/ui/Image.h engine/tween/Tweens.h game/kit/TriggerEmitter.h
    game/kit/DraggableItem.h content/LevelSceneKit.h content/Solutions.h)
set(GAME_STORY_TEST_PCH <gmock/gmock.h> <gtest/gtest.h> testkit/LevelTest.h testkit/GameHarness.h
    engine/core/GameObject.h)

function(game_story name)
  # LIBRARY: levels that no story's list names (the puzzle library): not a story with levels.
  cmake_parse_arguments(ARG "LIBRARY" "DIR" "" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR "${CMAKE_CURRENT_SOURCE_DIR}/${name}")
  endif()
  file(GLOB sources CONFIGURE_DEPENDS "${ARG_DIR}/*.cpp")
  file(GLOB tests CONFIGURE_DEPENDS "${ARG_DIR}/*_test.cpp")
  file(GLOB scenes CONFIGURE_DEPENDS "${ARG_DIR}/*.scene.cpp")
  if(tests)
    list(REMOVE_ITEM sources ${tests})
  endif()

  # Levels register in their natural order (Joe2 before Joe10), as a reader of the list expects.
  set(levels "")
  foreach(scene IN LISTS scenes)
    get_filename_component(file "${scene}" NAME)
    string(REGEX REPLACE "\\.scene\\.cpp$" "" level "${file}")
    if(NOT level MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
      message(FATAL_ERROR "${scene}: a scene file is named after its level, <Level>.scene.cpp")
    endif()
    list(APPEND levels "${level}")
  endforeach()
  list(SORT levels COMPARE NATURAL)
  set(GAME_STORY_NAME "${name}")
  set(GAME_STORY_DECLARATIONS "")
  set(GAME_STORY_CALLS "")
  foreach(level IN LISTS levels)
    string(APPEND GAME_STORY_DECLARATIONS "void Register${level}(engine::SceneRegistry& registry);\n")
    string(APPEND GAME_STORY_CALLS "    Register${level}(registry);\n")
  endforeach()
  set(generated "${CMAKE_CURRENT_BINARY_DIR}/${name}Scenes.cpp")
  configure_file("${GAME_STORY_REGISTRATION_TEMPLATE}" "${generated}" @ONLY)

  set(target "story_${name}")
  add_library(${target} ${GAME_LIBRARY_TYPE} ${sources} "${generated}")
  game_library_defaults(${target})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${target} PUBLIC content)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  game_shared_precompile(${target} GAME_STORY_PCH_OWNER ${GAME_STORY_PCH})
  # A story's headers on their own; its test helpers (*Test.h) with the test kit.
  game_check_headers(${target} DIR "${ARG_DIR}" LINK ${target} EXCLUDE "Test\\.h$")
  if(GAME_TESTS)
    game_check_headers(test_story_${name} DIR "${ARG_DIR}" LINK testkit GTest::gmock MATCH "Test\\.h$")
  endif()

  # The shipped walkthrough script (<story>.txt) goes where the installed game's content is.
  file(GLOB scripts "${ARG_DIR}/*.txt")
  list(FILTER scripts EXCLUDE REGEX "/CMakeLists\\.txt$")
  if(scripts)
    install(FILES ${scripts} DESTINATION share/game/content/scripts)
  endif()

  set_property(GLOBAL APPEND PROPERTY GAME_STORIES "${name}")
  if(levels AND NOT ARG_LIBRARY)
    set_property(GLOBAL APPEND PROPERTY GAME_STORIES_WITH_LEVELS "${name}")
  endif()

  if(GAME_TESTS AND tests)
    set(test_target "test_story_${name}")
    add_executable(${test_target} ${tests})
    target_link_libraries(${test_target} PRIVATE testkit GTest::gmock GTest::gtest_main)
    game_test_code(${test_target})
    game_unity(${test_target})
    # Its own scenes, and no other story's: a change to another story relinks nothing here.
    game_story_scenes(${test_target} ${name})
    game_shared_precompile(${test_target} GAME_STORY_TEST_PCH_OWNER ${GAME_STORY_TEST_PCH})
    game_add_tests(${test_target})
  endif()
endfunction()

# Fills the registration template with these stories (stories::RegisterAll, stories::WithLevels).
function(game_story_registration file)
  get_property(with_levels GLOBAL PROPERTY GAME_STORIES_WITH_LEVELS)
  set(GAME_STORY_DECLARATIONS "")
  set(GAME_STORY_CALLS "")
  set(quoted "")
  foreach(name IN LISTS ARGN)
    string(APPEND GAME_STORY_DECLARATIONS "void Register${name}Scenes(engine::SceneRegistry& registry);\n")
    string(APPEND GAME_STORY_CALLS "    Register${name}Scenes(registry);\n")
    if(name IN_LIST with_levels)
      list(APPEND quoted "\"${name}\"")
    endif()
  endforeach()
  list(JOIN quoted ", " GAME_STORY_NAMES)
  configure_file("${GAME_STORY_ALL_TEMPLATE}" "${file}" @ONLY)
endfunction()

# game_story_scenes(<target> [<story>...]): the program registers the scenes of these stories
# alone and links their libraries (and what they stand on), not every story's. The game and the
# walkthrough test link the `stories` library, which holds them all.
function(game_story_scenes target)
  set(generated "${CMAKE_CURRENT_BINARY_DIR}/${target}_Stories.cpp")
  game_story_registration("${generated}" ${ARGN})
  target_sources(${target} PRIVATE "${generated}")
  foreach(name IN LISTS ARGN)
    target_link_libraries(${target} PRIVATE story_${name})
  endforeach()
endfunction()

# The `stories` library: every story's library and stories::RegisterAll, which registers all
# their scenes. Called once, after the last game_story().
function(game_stories_library)
  get_property(names GLOBAL PROPERTY GAME_STORIES)
  set(targets "")
  foreach(name IN LISTS names)
    list(APPEND targets "story_${name}")
  endforeach()
  set(generated "${CMAKE_CURRENT_BINARY_DIR}/AllStories.cpp")
  game_story_registration("${generated}" ${names})
  add_library(stories ${GAME_LIBRARY_TYPE} "${generated}")
  game_library_defaults(stories)
  target_include_directories(stories PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(stories PUBLIC ${targets})
endfunction()
