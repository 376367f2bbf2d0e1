// A locked cell: Smith and Joe by the door on the right, a baseball bat on the floor and a rat
// by its hole on the left.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho3_BaseballBatActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho3_JoeActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho3_KeyActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho3_RatActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho3_SmithActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Builds the objects and wires them into a chain: dropping the bat starts the rat, the rat's
// gnawing turns on the key, and the key opens the door and sends both men out. Each link is set
// after its target has been created.
void BuildSmithJoeVWho3() {
    ActorScreen a = BeginActorLevel("SmithJoeVWho", 3, "sjv3_cell", {});
    Transform* root = a.root;

    GameObject* doorClosed = Picture(root, "DoorClosed", {380, -20}, {240, 460}, false);
    GameObject* doorOpen = Hidden(Picture(root, "DoorOpen", {380, -20}, {240, 460}, false));
    // The door is 240 wide around x 380, so its left edge is at 260 and the lock sits 30 inside
    // it.
    Transform* lock = Point(root, "KeyRef", {290, -20});

    GameObject* smithObject = Picture(root, "Smith", {-230, -60}, {240, 480}, false);
    auto* smith = smithObject->AddComponent<game::SmithJoeVWho3_SmithActor>();
    smith->targetPoint = Point(root, "SmithOutside", {720, -60});
    GameObject* joeObject = Group(root, "Joe", {60, -60}, {240, 480});
    Picture(joeObject->transform(), "JoeBody", {}, {240, 480}, false);
    auto* joe = joeObject->AddComponent<game::SmithJoeVWho3_JoeActor>();
    joe->face1 = Picture(joeObject->transform(), "JoeFace1", {0, 160}, {130, 130}, false);
    joe->face2 = Hidden(Picture(joeObject->transform(), "JoeFace2", {0, 160}, {130, 130}, false));
    joe->targetPoint = Point(root, "JoeOutside", {720, -60});
    joe->tipToeSound = Source(a, "sjv3_tiptoe");
    joe->levelActor = a.level;

    // The rat by its hole: a resting and a gnawing look; the chips fly where it gnaws.
    Picture(root, "RatHole", {-420, -640}, {180, 110}, false);
    GameObject* ratObject = Group(root, "Rat", {-400, -650}, {180, 110});
    // Order matters: Gnaw picks the looks by child index, 0 for resting and 1 for gnawing, so a
    // child added before these would break the swap.
    Picture(ratObject->transform(), "RatResting", {}, {180, 110}, false);
    Hidden(Picture(ratObject->transform(), "RatGnawing", {}, {180, 110}, false));
    auto* rat = ratObject->AddComponent<game::SmithJoeVWho3_RatActor>();
    // The bat is 320 wide and gnawed at x -160, so its left end is at -320; the rat's centre stops
    // at -300, just over that end.
    rat->attackRef = Point(root, "RatAttackRef", {-300, -610});
    GameObject* chips = Group(root, "WoodChips", {-180, -580}, {200, 160});
    // Offsets from the group's centre that keep the chips inside its 200 by 160 area: the third
    // reaches 70 + 20 = 90, short of the edge at 100.
    const Vector2 chip[] = {{-60, 40}, {40, 60}, {70, -10}, {-30, -40}};
    for (int i = 0; i < 4; ++i)
        Hidden(Picture(chips->transform(), "WoodChip" + std::to_string(i + 1), chip[i], {40, 30}, false));
    rat->woodStuffContainer = chips->transform();
    rat->eatingSound = Source(a, "sjv3_eating");
    rat->levelActor = a.level;

    // The key lies where the bat is gnawed, unseen until then.
    Transform* batPlace = Point(root, "BatRef", {-160, -620});
    // Same point as BatRef, so the key shows up where the bat vanishes. The two must be changed
    // together.
    GameObject* keyObject = Picture(root, "Key", {-160, -620}, {140, 70});
    game::smithjoevwho::SetPictureOn(keyObject, false);
    Touchable(keyObject, Kind::Touch, false);
    auto* key = keyObject->AddComponent<game::SmithJoeVWho3_KeyActor>();
    key->doorClosed = doorClosed;
    key->doorOpen = doorOpen;
    key->keyRef = lock;
    key->smithActor = smith;
    key->joeActor = joe;
    key->levelActor = a.level;
    key->doorOpenSound = Source(a, "sjv3_door_open");
    rat->keyActor = key;

    GameObject* batObject = Picture(root, "BaseballBat", {240, -660}, {320, 60});
    auto* batTouch = Touchable(batObject, Kind::DragAndDrop);
    // The drop spot and the final place differ: after a drop at (-180, -610) the bat's actor moves
    // it on to BatRef at (-160, -620).
    batTouch->targetObject = Point(root, "RatBatSpot", {-180, -610})->gameObject();
    batTouch->getBackToStartPoint = true;
    auto* bat = batObject->AddComponent<game::SmithJoeVWho3_BaseballBatActor>();
    bat->ref1 = batPlace;
    bat->ratActor = rat;
    rat->baseballBat = batObject;
}

}  // namespace

// Registers the builder and a scripted solution under one scene name. The script refers to objects
// by the names given above, so renaming BaseballBat, RatBatSpot or Key means changing it too. Its
// tap repeats with 0.3 s waits because the key stays off while the rat is gnawing.
void RegisterSmithJoeVWho3(SceneRegistry& registry) {
    registry.Register("SmithJoeVWho3", BuildSmithJoeVWho3);
    // The key can be used once the rat has gnawed it out of the bat.
    content::RegisterSolution("SmithJoeVWho3", "drag BaseballBat RatBatSpot\nwhile SmithJoeVWho3\ntap Key\nwait 0.3\nend\n");
}

}  // namespace stories
