// A two-lane road: the player's car stuck behind a slow one, a police light on the seat.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level198.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel198() {
    LevelScreen s = BeginLevel("level198_road");
    auto* level = s.level->AddComponent<game::Level198>();
    // Must sit on the level object, because Level198 looks for its AudioSource there and starts it
    // once the car has slid back.
    puzzles::scene::QuietSource(s.level, "level198_siren", 3.0f, true);
    level->car2 = Picture(s.root, "CarAhead", {0, 450}, {300, 480}, false)->rectTransform();
    GameObject* car = Picture(s.root, "Car", {0, -350}, {300, 480}, false);
    level->car = car->rectTransform();
    // A child of the car, so (0, 0) is the car's own centre, at (0, -350) under the root. Level198
    // accepts whatever the siren touches, and this is the one target made for it.
    Target(car->transform(), "Roof", {0, 0}, {200, 160});
    GameObject* light = Picture(s.root, "Siren", {400, -100}, {120, 90});  // on the passenger seat
    Draggable(light);
    level->cakar = Emitter(light);
    // The same 120 by 90 as the unlit picture, so the swap keeps the size.
    level->cakarImg2 = Sprite::Named("SirenLit", 120, 90);
    level->snapSound = Sound("level198_snap", 0.3f);
}

}  // namespace

void RegisterLevel198(SceneRegistry& registry) {
    registry.Register("Level198", BuildLevel198);
    content::RegisterSolution("Level198", "drag Siren Roof\n");
}

}  // namespace stories
