// An apple tree with three apples and an empty basket on the grass.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ShakeDetector.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level189.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel189() {
    LevelScreen s = BeginLevel("level189_orchard");
    Picture(s.root, "Tree", {0, 350}, {1000, 900}, false);
    // The level looks for the detector on its own object, so both components must share s.level.
    s.level->AddComponent<game::ShakeDetector>();
    auto* level = s.level->AddComponent<game::Level189>();
    GameObject* basket = Picture(s.root, "Basket", {0, -700}, {260, 140});
    Draggable(basket);
    // The basket needs the hitbox to set off the apples' emitters, and the drag to get under them.
    Hitbox(basket);
    const Vector2 spots[] = {{-250, 450}, {50, 500}, {300, 430}};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        GameObject* apple = Picture(s.root, "Apple" + n, spots[i], {90, 90}, false);
        puzzles::scene::QuietSource(apple, "level189_fall", 1.0f);
        level->apples.push_back(Emitter(apple));
        // Children of the basket, so caught apples move with it; they stand side by side at x =
        // -60, 0 and 60.
        GameObject* inBasket = Picture(basket->transform(), "InBasket" + n, {-60.0f + 60.0f * i, 40}, {70, 70}, false);
        inBasket->SetActive(false);
        level->applesInBasket.push_back(inBasket);
    }
    level->catchSound = Sound("level189_catch", 0.4f);
}

}  // namespace

// The basket's x values are the apples' own, counted from a screen centre of 540: -250 gives 290,
// 50 gives 590 and 300 gives 840. Each wait of 1.5 covers the pause between shakes, and waitfor
// holds the basket in place until the catch.
void RegisterLevel189(SceneRegistry& registry) {
    registry.Register("Level189", BuildLevel189);
    // One shake an apple; the basket waits under each one as it falls.
    content::RegisterSolution("Level189",
                              "shake\ndrag Basket 290,1050\nwaitfor InBasket1\nwait 1.5\n"
                              "shake\ndrag Basket 590,1050\nwaitfor InBasket2\nwait 1.5\n"
                              "shake\ndrag Basket 840,1050\nwaitfor InBasket3\n");
}

}  // namespace stories
