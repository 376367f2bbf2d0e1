// Fifteen matchsticks laid out in a figure under a blackboard with the task.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level80_new.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel80_new() {
    LevelScreen s = BeginLevel("level80_new_table");
    // The task in the player's language is part of the board's picture.
    Picture(s.root, "TaskBoard", {0, 720}, {900, 300}, false);
    auto* level = s.level->AddComponent<game::Level80_new>();
    for (int i = 0; i < 15; ++i) {
        const float x = -400.0f + 200.0f * static_cast<float>(i % 5);
        const float y = 250.0f - 330.0f * static_cast<float>(i / 5);
        level->sticks.push_back(puzzles::scene::PressButton(s.root, "Stick" + std::to_string(i), {x, y}, {50, 260}));
    }
    level->deleteSound = Sound("level80_new_scratch", 0.3f);
}

}  // namespace

void RegisterLevel80_new(SceneRegistry& registry) {
    registry.Register("Level80_new", BuildLevel80_new);
    // The answer of most languages (the walkthrough plays in English).
    content::RegisterSolution("Level80_new",
                              "tap Stick1\ntap Stick2\ntap Stick4\ntap Stick9\ntap Stick10\ntap Stick11\n");
}

}  // namespace stories
