// A pond with four ducks and frogs bobbing on the water; a small mark hides on each of them.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/Level266.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel266() {
    LevelScreen s = BeginLevel("level266_pond");
    auto* level = s.level->AddComponent<game::Level266>();
    struct Animal {
        const char* name;
        // The spot is an offset from its animal: Duck1 at (-250, 450) with spot (60, 40) puts the
        // mark at (-190, 490).
        Vector2 at, spot;
    };
    const Animal animals[] = {{"Duck1", {-250, 450}, {60, 40}},
                              {"Frog1", {250, 250}, {-50, 30}},
                              {"Duck2", {-200, -200}, {-70, -20}},
                              {"Frog2", {220, -550}, {40, -40}}};
    int n = 0;
    for (const Animal& a : animals) {
        GameObject* animal = Picture(s.root, a.name, a.at, {320, 280}, false);
        level->animals.push_back(animal->rectTransform());
        // Parented to the animal, so the mark bobs along with it. n is raised here and used again
        // below, which gives Spot1 and Spot1Found the same number.
        auto* spot = puzzles::scene::PressButton(animal->transform(), "Spot" + std::to_string(++n), a.spot, {70, 70});
        // Level266 shows the button's child 0 when it is pressed, so this hidden picture has to
        // stay the first child.
        Picture(spot->transform(), "Spot" + std::to_string(n) + "Found", {0, 0}, {90, 90}, false)->SetActive(false);
        level->buttons.push_back(spot);
    }
}

}  // namespace

void RegisterLevel266(SceneRegistry& registry) {
    registry.Register("Level266", BuildLevel266);
    // Any order would do, as the level only counts the marks.
    content::RegisterSolution("Level266", "tap Spot1\ntap Spot2\ntap Spot3\ntap Spot4\n");
}

}  // namespace stories
