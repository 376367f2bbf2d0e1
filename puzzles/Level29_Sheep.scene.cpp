// A flock of white sheep on a meadow and a pot of black paint in the grass.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level29_Sheep.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Builds five sheep, each with its own Level29_Sheep component and the sprites for both looks, so
// the language can be chosen at run time.
void BuildLevel29_Sheep() {
    LevelScreen s = BeginLevel("level29_meadow");
    GameObject* flock = Group(s.root, "Flock", {0, 250}, {1000, 800});
    // Offsets within the flock, three behind and two in front; index 3, {-150, -100}, becomes
    // Sheep4.
    const Vector2 places[] = {{-300, 200}, {0, 250}, {300, 200}, {-150, -100}, {150, -100}};
    for (int i = 0; i < 5; ++i) {
        // Names count from 1, and the solution script finds its target by them.
        GameObject* sheep = Target(flock->transform(), "Sheep" + std::to_string(i + 1), places[i], {230, 180});
        auto* level = sheep->AddComponent<game::Level29_Sheep>();
        level->sound = Sound("level29_baa", 0.8f);
        level->black = Sprite::Named("SheepBlack", 230, 180);
        level->goatSprite = Sprite::Named("Goat", 230, 180);
        level->goatBlackSprite = Sprite::Named("GoatBlack", 230, 180);
    }
    Emitter(Draggable(Picture(s.root, "Paint", {0, -650}, {200, 220}))->gameObject());
}

}  // namespace

void RegisterLevel29_Sheep(SceneRegistry& registry) {
    registry.Register("Level29_Sheep", BuildLevel29_Sheep);
    // One sheep is enough, since the first touch already decides the level.
    content::RegisterSolution("Level29_Sheep", "drag Paint Sheep4\n");
}

}  // namespace stories
