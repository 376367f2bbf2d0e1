// A kitchen. The fridge stands on the left, shut; inside, a strawberry on the front of the shelf
// and a giant one at the back. Cindy the hen pecks about on the floor at the right.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Eddie/Eddie8.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildEddie8() {
    LevelScreen s = BeginLevel("eddie8_kitchen");
    // Everything under the level's object, where a strawberry goes once picked up.
    Transform* room = s.level->transform();
    GameObject* open = Picture(room, "FridgeOpen", {-270, 150}, {460, 900}, false);
    open->SetActive(false);
    GameObject* small = Hitbox(Picture(room, "strawberry", {-340, 120}, {60, 70}));
    GameObject* giant = Hitbox(Picture(room, "strawberryGiant", {-170, 340}, {60, 70}));
    giant->transform()->SetLocalScale({2.5f, 2.5f, 1.0f});
    GameObject* fridge = Picture(room, "Fridge", {-270, 150}, {460, 900});
    auto* door = fridge->AddComponent<game::ButtonExtended>();
    auto cindy = Looks(room, {"Cindy", "CindyBig"}, {280, -520}, {220, 240});

    auto* level = s.level->AddComponent<game::Eddie8>();
    level->buzdolabiAcma = Sound("eddie8_fridge", 0.7f);
    level->pickup = Sound("eddie8_pickup", 0.4f);
    level->tavukYeme = Sound("eddie8_peck", 0.8f);
    level->birlesme = Sound("eddie8_grow", 1.0f);
    level->fridge = door;
    level->fridgeOpen = open;
    level->strawberrys = {Draggable(small), Draggable(giant)};
    level->cindy = Emitter(cindy[0]);
    level->cindy2 = cindy[1];
}

}  // namespace

void RegisterEddie8(SceneRegistry& registry) {
    registry.Register("Eddie8", BuildEddie8);
    content::RegisterSolution("Eddie8",
                              "tap Fridge\n"
                              "waitfor FridgeOpen\n"
                              "drag strawberryGiant Cindy\n");
}

}  // namespace stories
