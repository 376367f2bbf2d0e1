// Four animals on the right, six coloured dots on the left: the rope goes from the four dots of
// the animals' colours.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level158.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel158() {
    LevelScreen s = BeginLevel("level158_farm");
    auto* level = s.level->AddComponent<game::Level158>();
    level->canvas = s.canvas->transform();
    // The right dots are the first four of the list, wherever they sit.
    const float dotY[] = {600, 120, -360, -600, 360, -120};
    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i + 1);
        GameObject* line = Picture(s.root, "Line" + n, {-380, dotY[i]}, {8, 8}, false);
        RectTransform* rt = line->rectTransform();
        rt->SetPivot({0.0f, 0.5f});
        level->lines.push_back(rt);
        GameObject* dot = Group(s.root, "Dot" + n, {-380, dotY[i]}, {120, 120});
        Picture(dot->transform(), "Dot" + n + "Mark", {}, {120, 120});
        level->dots.push_back(dot->AddComponent<game::ButtonExtended>());
    }
    const char* animals[] = {"Cow", "Sheep", "Pig", "Hen"};
    for (int k = 0; k < 4; ++k)
        level->items.push_back(puzzles::scene::PressButton(s.root, animals[k], {330, 540.0f - 360.0f * k}, {260, 260}));
}

}  // namespace

void RegisterLevel158(SceneRegistry& registry) {
    registry.Register("Level158", BuildLevel158);
    content::RegisterSolution("Level158", "drag Dot1 Cow\ndrag Dot2 Sheep\ndrag Dot3 Pig\ndrag Dot4 Hen\n");
}

}  // namespace stories
