// The corridor to the archive. A man and the secretary chat in front of the door and hide its
// button; two roses stand in a vase on the side table. A rose for each, and the couple walks off
// arm in arm: the button opens the door for Joe.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel11.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildSmithJoeBigzorbel11() {
    LevelScreen s = BeginLevel("bigzorbel11_corridor");
    auto doors = Looks(s.root, {"DoorClosed", "DoorOpen"}, {-120, 280}, {320, 600});
    // The button is on the closed door: once the door is open it is gone.
    GameObject* press = Picture(doors[0]->transform(), "DoorButton", {20, -40}, {80, 80});
    auto* button = press->AddComponent<game::ButtonExtended>();

    GameObject* man = Group(s.root, "Man", {-140, 170}, {230, 540});
    // The couple's pictures take the taps: they hide the button.
    auto manFaces = Looks(man->transform(), {"ManShy", "ManHappy"}, {0, 0}, {230, 540}, true);
    GameObject* her = Group(s.root, "Secretary", {160, 160}, {210, 520});
    auto herFaces = Looks(her->transform(), {"SecretaryBored", "SecretaryHappy"}, {0, 0}, {210, 520}, true);
    GameObject* together = Group(s.root, "RefPos", {330, 120});
    GameObject* away = Group(s.root, "RefPos2", {420, 60});

    Picture(s.root, "SideTable", {0, -560}, {300, 220}, false);
    GameObject* rose1 = Picture(s.root, "flower1", {-40, -380}, {80, 220});
    GameObject* rose2 = Picture(s.root, "flower2", {40, -380}, {80, 220});
    GameObject* joe = Group(s.root, "Joe", {330, -600}, {220, 420});
    auto joeFaces = Looks(joe->transform(), {"JoeWaiting", "JoeGlad"}, {0, 0}, {220, 420});
    GameObject* through = Group(s.root, "RefPosJoe", {-120, 200});

    auto* level = s.level->AddComponent<game::SmithJoeBigzorbel11>();
    level->man = Emitter(man);
    level->secretary = Emitter(her);
    level->manFaces = manFaces;
    level->secretaryFaces = herFaces;
    level->flower1 = Draggable(rose1);
    level->flower2 = Draggable(rose2);
    Emitter(rose1);
    Emitter(rose2);
    level->refPos = together;
    level->refPos2 = away;
    level->button = button;
    level->doors = doors;
    level->joe = joe;
    level->refPosJoe = through;
    level->joeFaces = joeFaces;
    level->igneBatma = Sound("bigzorbel_thorn_prick", 0.3f);
    level->giggle = Sound("bigzorbel_giggle", 1.0f);
    level->yesileDonme = Sound("bigzorbel_button_green", 0.3f);
    level->kapiAcilma = Sound("bigzorbel_door_open", 0.8f);
}

}  // namespace

void RegisterSmithJoeBigzorbel11(SceneRegistry& registry) {
    registry.Register("SmithJoeBigzorbel11", BuildSmithJoeBigzorbel11);
    // A rose for each; the button is pressed as soon as the couple no longer hides it.
    content::RegisterSolution("SmithJoeBigzorbel11",
                              "drag flower1 Man\ndrag flower2 Secretary\nwhile SmithJoeBigzorbel11\ntap DoorButton\nend\n");
}

}  // namespace stories
