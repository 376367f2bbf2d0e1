// A furry monster fumes under a red warning bar; a paint tin stands in the corner.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level261.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel261() {
    LevelScreen s = BeginLevel("level261_cave");
    auto* level = s.level->AddComponent<game::Level261>();
    // The order of the names fixes the indexes below: 0 is the angry look, 1 the calm one.
    auto monster = Looks(s.root, {"MonsterBad", "MonsterGood"}, {0, -100}, {700, 800});
    level->monsterBad = monster[0];
    level->monsterGood = monster[1];
    // The bar needs a hitbox though it can't be dragged, since the level reacts only when the
    // tin's trigger meets a collider.
    level->barRed = Hitbox(Picture(s.root, "BarRed", {0, 520}, {700, 90}, false))->GetComponent<Image>();
    GameObject* tin = Hitbox(Picture(s.root, "Paint", {350, -750}, {200, 220}));
    Draggable(tin);
    // Level261 never checks what the tin touched, so another hitbox added in its way would fade
    // the bar too.
    level->paint = Emitter(tin);
    level->angerSound = Sound("level261_growl", 1.0f);
    level->happySound = Sound("level261_purr", 1.0f);
}

}  // namespace

void RegisterLevel261(SceneRegistry& registry) {
    registry.Register("Level261", BuildLevel261);
    content::RegisterSolution("Level261", "drag Paint BarRed\n");
}

}  // namespace stories
