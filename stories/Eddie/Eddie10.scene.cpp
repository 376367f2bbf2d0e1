// A windy hilltop. Betty stands at the top right, wishing she could fly; a furled umbrella
// lies in the grass at the bottom left.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Eddie/Eddie10.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildEddie10() {
    LevelScreen s = BeginLevel("eddie10_hill");
    auto bettys = Looks(s.root, {"Betty", "BettyFlying"}, {260, 300}, {200, 340});
    GameObject* open = Hitbox(Picture(s.root, "umbrella2", {-300, -500}, {320, 260}));
    Draggable(open);
    open->SetActive(false);
    GameObject* closed = Picture(s.root, "umbrella", {-300, -600}, {90, 300});
    closed->AddComponent<game::ButtonExtended>()->interactable = false;

    auto* level = s.level->AddComponent<game::Eddie10>();
    level->giggle = Sound("eddie10_giggle", 1.2f);
    level->pickup = Sound("eddie10_pickup", 0.4f);
    level->cloudsAppear = Sound("eddie10_open", 0.8f);
    level->yerlesme = Sound("eddie10_take", 0.5f);
    level->appearUzun = Sound("eddie10_float", 2.5f);
    level->umbrella = Draggable(closed);
    level->umbrella2 = open;
    level->betty = Emitter(bettys[0]);
    level->betty2 = bettys[1];
}

}  // namespace

void RegisterEddie10(SceneRegistry& registry) {
    registry.Register("Eddie10", BuildEddie10);
    // Held a second, it opens on the next tap.
    content::RegisterSolution("Eddie10",
                              "hold umbrella 1.2\n"
                              "tap umbrella\n"
                              "waitfor umbrella2\n"
                              "drag umbrella2 Betty\n");
}

}  // namespace stories
