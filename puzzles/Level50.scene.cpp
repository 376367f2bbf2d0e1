// A messy bedroom full of clothes and toys; a pair of socks is lost somewhere in it. Two
// fingers zoom the room in and out.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level50.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel50() {
    LevelScreen s = BeginLevel("level50_bedroom");
    auto* level = s.level->AddComponent<game::Level50>();
    GameObject* items = Group(s.root, "Items", {0, 0}, {1080, 1600});
    items->transform()->SetLocalScale({0.8f, 0.8f, 1.0f});
    level->items = items->rectTransform();
    const char* clutter[] = {"Shirt", "Teddy", "Ball", "Shoe", "Books", "Trousers"};
    for (int i = 0; i < 6; ++i)
        Picture(items->transform(), clutter[i], {-350.0f + 350.0f * (i % 3), 450.0f - 600.0f * (i / 3)}, {300, 300}, false);
    level->socks = puzzles::scene::TapButton(items->transform(), "Socks", {380, -620}, {110, 90});
}

}  // namespace

void RegisterLevel50(SceneRegistry& registry) {
    registry.Register("Level50", BuildLevel50);
    content::RegisterSolution("Level50", "tap Socks\n");
}

}  // namespace stories
