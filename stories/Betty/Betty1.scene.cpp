// A hallway seen from above: Betty at the bottom walks straight up to the door. A banana skin and
// a puddle lie on her way; the banana can be picked off the path and the cloth by the wall wipes
// the puddle.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Betty/Betty1.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildBetty1() {
    LevelScreen s = BeginLevel("betty1_hallway");
    auto door = Looks(s.root, {"DoorClosed", "DoorOpen"}, {0, 620}, {320, 440});
    GameObject* target = Group(s.root, "BettyTarget", {0, 450}, {100, 100});

    Target(s.root, "water", {0, 280}, {260, 90});
    GameObject* banana = Hitbox(Picture(s.root, "banana", {0, 60}, {150, 80}));
    Draggable(banana);
    GameObject* cloth = Picture(s.root, "Cloth", {-380, -420}, {160, 120});
    Draggable(cloth);

    GameObject* betty = Group(s.root, "Betty", {0, -520}, {200, 300});
    auto bodies = Looks(betty->transform(), {"BettyBody", "BettyBody2"}, {0, -40}, {180, 220});
    auto heads = Looks(betty->transform(), {"BettyHead", "BettyHead2"}, {0, 100}, {120, 120});

    auto* level = s.level->AddComponent<game::Betty1>();
    level->muzAudio = Sound("betty1_slip", 0.8f);
    level->wipeAudio = Sound("betty1_wipe", 0.6f);
    level->doorAudio = Sound("betty1_door", 0.8f);
    level->doorClosed = door[0];
    level->doorOpen = door[1];
    level->betty = Emitter(betty);
    level->body = bodies[0];
    level->body2 = bodies[1];
    level->head = heads[0];
    level->head2 = heads[1];
    level->bettyTarget = target->rectTransform();
    level->bez = Emitter(cloth);
}

}  // namespace

void RegisterBetty1(SceneRegistry& registry) {
    registry.Register("Betty1", BuildBetty1);
    content::RegisterSolution("Betty1",
                              "drag banana 900,960\n"
                              "drag Cloth water\n");
}

}  // namespace stories
