// A birthday cake with an unlit candle and a lighter on the table: the flame on the wick lights
// the candle and the party starts.
#include <memory>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "puzzles/Level128.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel128() {
    LevelScreen s = BeginLevel("level128_party");
    Picture(s.root, "Cake", {0, 0}, {600, 400}, false);
    Picture(s.root, "Candle", {0, 300}, {60, 200}, false);
    auto* level = s.level->AddComponent<game::Level128>();
    level->btn = Emitter(Group(s.root, "Wick", {0, 410}, {50, 50}));
    GameObject* lighter = Picture(s.root, "Lighter", {300, -650}, {120, 220});
    Hitbox(lighter);
    Draggable(lighter);
    auto states = std::make_shared<AnimatorController>("Level128Party");
    states->AddState("idle", {"level128_idle", 1.0f, true});
    states->AddState("anim", {"level128_party", 2.5f});
    s.level->AddComponent<Animator>()->SetController(states);
}

}  // namespace

void RegisterLevel128(SceneRegistry& registry) {
    registry.Register("Level128", BuildLevel128);
    content::RegisterSolution("Level128", "drag Lighter Wick\n");
}

}  // namespace stories
