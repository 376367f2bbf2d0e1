// A market stall in three rounds: a crate of fruit, then a bigger one, then the biggest; only the
// apples are wanted.
#include <string>
#include <vector>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level263.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel263() {
    LevelScreen s = BeginLevel("level263_stall");
    auto* level = s.level->AddComponent<game::Level263>();
    // Each stage: its apples and other fruit mixed on a grid of four columns.
    const int appleCounts[] = {3, 5, 10};
    const int otherCounts[] = {3, 4, 6};
    const char* others[] = {"Pear", "Orange", "Banana", "Plum"};
    int apple = 0, other = 0;
    for (int stage = 0; stage < 3; ++stage) {
        GameObject* group = Group(s.root, "Stage" + std::to_string(stage), {0, 0}, {1080, 1920});
        level->stages.push_back(group);
        const int total = appleCounts[stage] + otherCounts[stage];
        for (int i = 0, a = 0, o = 0; i < total; ++i) {
            const Vector2 at{-405 + (i % 4) * 270.0f, 600 - (i / 4) * 270.0f};
            // Apples and the rest take turns while both remain.
            const bool isApple = o >= otherCounts[stage] || (a < appleCounts[stage] && (i % 2 == 0 || stage == 2));
            if (isApple) {
                ++a;
                level->apples.push_back(
                    puzzles::scene::PressButton(group->transform(), "Apple" + std::to_string(++apple), at, {200, 200}));
            } else {
                ++o;
                const std::string name = std::string(others[other % 4]) + std::to_string(other + 1);
                ++other;
                level->otherFruits.push_back(puzzles::scene::PressButton(group->transform(), name, at, {200, 200}));
            }
        }
        group->SetActive(stage == 0);
    }
    level->ses = Sound("level263_pick", 0.3f);
}

}  // namespace

void RegisterLevel263(SceneRegistry& registry) {
    registry.Register("Level263", BuildLevel263);
    std::string script;
    for (int i = 1; i <= 18; ++i) script += "tap Apple" + std::to_string(i) + "\n";
    content::RegisterSolution("Level263", script);
}

}  // namespace stories
