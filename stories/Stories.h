#pragma once
// Every story's scenes, as game_story() in the build generates them from the stories' folders.
#include <string>
#include <vector>

namespace engine {
class SceneRegistry;
}

namespace stories {

// Registers the level scenes (and their solutions) of every story and of the puzzle library.
void RegisterAll(engine::SceneRegistry& registry);

// The names of the stories that have levels, in the order stories/CMakeLists.txt builds them.
const std::vector<std::string>& WithLevels();

}  // namespace stories
