#pragma once
// Every story's scenes, as game_story() in the build generates them from the stories' folders.
#include <string>
#include <vector>

namespace engine {
class SceneRegistry;
}

namespace stories {

// Registers the level scenes (and their solutions) of every story the program is built with: all
// of them and the puzzle library in the game and the walkthrough test, its own in a story's test
// program, one small story in the core's tests (game_story_scenes in cmake/GameStory.cmake).
void RegisterAll(engine::SceneRegistry& registry);

// The names of those stories that have levels, in the order stories/CMakeLists.txt builds them.
const std::vector<std::string>& WithLevels();

}  // namespace stories
