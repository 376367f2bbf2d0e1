// A matching sheet: six dots down the left, five pictures down the right; a line is pulled from
// a dot to a picture.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level265.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel265() {
    LevelScreen s = BeginLevel("level265_sheet");
    auto* level = s.level->AddComponent<game::Level265>();
    level->canvas = s.root;
    // Four pictures to match, and a sun that is only there to mislead.
    const char* pictures[] = {"Cat", "Ball", "Tree", "Fish", "Sun"};
    for (int j = 0; j < 5; ++j)
        level->items.push_back(puzzles::scene::PressButton(s.root, pictures[j], {300, 650 - j * 300.0f}, {240, 240}));
    for (int i = 0; i < 6; ++i) {
        const Vector2 at{-380, 650 - i * 250.0f};
        // The line first, so the dot covers its start.
        GameObject* line = Picture(s.root, "Line" + std::to_string(i), at, {20, 20}, false);
        line->rectTransform()->SetPivot({0, 0.5f});
        level->lines.push_back(line->rectTransform());
        level->dots.push_back(puzzles::scene::PressButton(s.root, "Dot" + std::to_string(i), at, {90, 90}));
    }
}

}  // namespace

void RegisterLevel265(SceneRegistry& registry) {
    registry.Register("Level265", BuildLevel265);
    // Only the first four dots count; which picture each reaches does not matter.
    content::RegisterSolution("Level265", "drag Dot0 Fish\ndrag Dot1 Tree\ndrag Dot2 Cat\ndrag Dot3 Ball\n");
}

}  // namespace stories
