// A long hall with two sliding doors, seen from the side; the view pans right as the heroes get
// through. Up on a gantry Bigzorbel walks from lever to lever. Joe's sword stood in the slot
// under a door stops it half way; pulled out, it can go on to the next door's slot.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel19.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoeBigzorbel19() {
    LevelScreen s = BeginLevel("bigzorbel19_hall");
    // The hall is three screens wide; the level moves it, not the camera.
    GameObject* hall = Group(s.root, "Hall", {0, 0}, {3 * kWidth, kHeight});
    Transform* h = hall->transform();
    GameObject* pan1 = Group(s.root, "BgPos1", {-600, 0});
    GameObject* pan2 = Group(s.root, "BgPos2", {-1200, 0});
    GameObject* held = Group(h, "DoorHeld", {0, -220});
    GameObject* shut = Group(h, "DoorShut", {0, -450});

    GameObject* door1 = Picture(h, "Door1", {100, 300}, {200, 700}, false);
    GameObject* door2 = Picture(h, "Door2", {900, 300}, {200, 700}, false);
    auto* slot1 = Emitter(Picture(h, "DoorSlot1", {100, -800}, {160, 60}, false));
    auto* slot2 = Emitter(Picture(h, "DoorSlot2", {900, -800}, {160, 60}, false));
    GameObject* inDoor1 = Picture(h, "doorSword1", {100, -700}, {60, 260});
    auto* pullOut = Draggable(inDoor1);
    Hitbox(inDoor1);
    inDoor1->SetActive(false);
    GameObject* inDoor2 = Picture(h, "DoorSword2", {900, -700}, {60, 260}, false);
    inDoor2->SetActive(false);
    GameObject* broken = Picture(h, "SwordBent", {900, -780}, {260, 60}, false);
    broken->SetActive(false);

    // The gantry: a lever over each door, a stand at the far end.
    auto handle1 = Looks(h, {"Handle1Up", "Handle1Pulled"}, {260, 640}, {60, 140});
    auto handle2 = Looks(h, {"Handle2Up", "Handle2Pulled"}, {1060, 640}, {60, 140});
    auto stand = Looks(h, {"StandHandleUp", "StandHandlePulled"}, {1660, 640}, {60, 140});
    GameObject* bigzorbel = Picture(h, "Bigzorbel", {120, 720}, {220, 380}, false);
    GameObject* arm = Picture(bigzorbel->transform(), "BigzorbelArm", {90, 20}, {40, 150}, false);
    arm->transform()->SetEulerAngles({0.0f, 0.0f, -112.0f});
    GameObject* stop2 = Group(h, "BigzorbelStop2", {920, 720});
    GameObject* stop3 = Picture(h, "BigzorbelAtStand", {1500, 720}, {220, 380}, false);
    stop3->SetActive(false);
    GameObject* arm3 = Picture(stop3->transform(), "BigzorbelStandArm", {90, 20}, {40, 150}, false);
    arm3->transform()->SetEulerAngles({0.0f, 0.0f, -112.0f});
    GameObject* hair = Picture(stop3->transform(), "BigzorbelHair", {0, 170}, {200, 80}, false);
    GameObject* zapped = Picture(stop3->transform(), "BigzorbelZapped", {0, 170}, {240, 140}, false);
    zapped->SetActive(false);

    GameObject* joe = Picture(h, "Joe", {-350, -600}, {240, 480}, false);
    GameObject* sword = Picture(h, "joeSword", {-220, -560}, {50, 260});
    Draggable(sword);
    Hitbox(sword);
    GameObject* smith = Picture(h, "Smith", {-150, -600}, {240, 480}, false);
    GameObject* joeTo = Group(h, "JoePos", {380, -600});
    GameObject* smithTo = Group(h, "SmithPos", {580, -600});

    auto* level = s.level->AddComponent<game::SmithJoeBigzorbel19>();
    level->bigzorbelArm = arm;
    level->handle1 = handle1;
    level->handle2 = handle2;
    level->door1 = door1;
    level->door2 = door2;
    level->doorPos1 = held;
    level->doorPos2 = shut;
    level->bigzorbel = bigzorbel;
    level->bigzorbel2 = stop2;
    level->bigzorbel3 = stop3;
    level->swordTrig1 = slot1;
    level->swordTrig2 = slot2;
    level->doorSword1 = pullOut;
    level->doorSword2 = inDoor2;
    level->swordLast = broken;
    level->joe = joe;
    level->smith = smith;
    level->joePos = joeTo;
    level->smithPos = smithTo;
    level->bg = hall;
    level->bgPos1 = pan1;
    level->bgPos2 = pan2;
    level->bigzorbelHair = hair;
    level->bigzorbelZorbel = zapped;
    level->standHandles = stand;
    level->bigzorbel3Arm = arm3;
    level->shift = Sound("bigzorbel_lever", 0.4f);
    level->isimlerKayma = Sound("bigzorbel_slide_in", 0.8f);
    level->sword = Sound("bigzorbel_sword", 0.4f);
    level->pickup = Sound("bigzorbel_pickup", 0.3f);
    level->swordShake = Sound("bigzorbel_sword_shake", 0.5f);
    level->yildirimCarpma = Sound("bigzorbel_lightning", 1.2f);
}

}  // namespace

void RegisterSmithJoeBigzorbel19(SceneRegistry& registry) {
    registry.Register("SmithJoeBigzorbel19", BuildSmithJoeBigzorbel19);
    // The sword under door 1 at once; once through and the hall has panned (two seconds after
    // the first lever), on into door 2's slot before the second lever.
    content::RegisterSolution("SmithJoeBigzorbel19",
                              "drag joeSword DoorSlot1 0.5\nwaitfor Handle1Pulled\nwait 2.1\ndrag doorSword1 DoorSlot2 0.5\n");
}

}  // namespace stories
