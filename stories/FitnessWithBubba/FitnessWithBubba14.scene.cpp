// Bubba's living room: he snores on the sofa at the bottom left, Cindy dozes in the armchair at
// the top left, a water pitcher stands on the side table and the fridge is on the right.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/FridgeDoorActor.h"
#include "stories/FitnessWithBubba/IceActor.h"
#include "stories/FitnessWithBubba/PitcherActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Builds the whole room in one pass and wires three actors into a chain: the fridge actor holds
// the ice's touch component, the ice actor holds the pitcher's, and the pitcher actor holds the
// changing parts of Bubba and Cindy. Nothing is animated here; the function creates objects, hides
// the later poses and fills the actors' fields. The ice and pitcher actors share one hidden
// picture, PitchersIce. An object has to exist before it is linked, so the pitcher is built before
// the ice that is dragged to it.
void BuildFitnessWithBubba14() {
    ActorScreen a = BeginActorLevel("FitnessWithBubba", 14, "fitness14_living_room", {"FridgeDoor", "Ice", "Pitcher"});
    Transform* root = a.root;

    // The fridge: the open door shows its shelf with the ice.
    GameObject* fridgeObject = Picture(root, "Fridge", {330, 220}, {360, 760});
    // The last argument is the task code and has to match an entry in the list given to
    // BeginActorLevel. It is not the object name: the solution taps Fridge, while the task is
    // FridgeDoor.
    Touchable(fridgeObject, Kind::Touch, true, "FridgeDoor");
    auto* fridge = fridgeObject->AddComponent<game::fitnesswithbubba::FridgeDoorActor>();
    // A sibling of the closed fridge, not its child, so either can be hidden without the other.
    // The extra width lies on the left: the right edges agree at x 510 (330 + 180 and 290 + 220),
    // while the left edge moves from 150 to 70.
    GameObject* open = Hidden(Picture(root, "FridgeOpen", {290, 220}, {440, 760}, false));
    fridge->fridgeDoor = open;
    fridge->fridgeDoorAudio = Source(a, "fitness14_fridge_door");

    // The pitcher on the side table; its ice shows once the ice is dropped in.
    Picture(root, "SideTable", {20, -420}, {260, 40}, false);
    GameObject* pitcherObject = Picture(root, "Pitcher", {20, -320}, {150, 180});
    auto* pitcherTouch = Touchable(pitcherObject, Kind::DragAndDrop, true, "Pitcher");
    pitcherTouch->getBackToStartPoint = true;
    auto* pitcher = pitcherObject->AddComponent<game::fitnesswithbubba::PitcherActor>();
    Transform* p = pitcherObject->transform();
    pitcher->pitcher = pitcherObject->GetComponent<Image>();
    pitcher->pitcherLine = Picture(p, "PitcherLine", {0, 40}, {130, 10}, false)->GetComponent<Image>();
    // Being a child of the pitcher, this ice travels with it when it is dragged.
    GameObject* pitcherIce = Hidden(Picture(p, "PitchersIce", {0, 10}, {100, 70}, false));
    pitcher->ices = pitcherIce->GetComponent<Image>();
    pitcher->pitcherIce = pitcherIce;

    // Hangs under the hidden open door, so it cannot be seen before the door is. Its position
    // counts from the door's, which puts it at {250, 280} in the room.
    GameObject* iceObject = Picture(open->transform(), "Ice", {-40, 60}, {110, 90});
    auto* iceTouch = Touchable(iceObject, Kind::DragAndDrop, false, "Ice");
    iceTouch->targetObject = pitcherObject;
    iceTouch->getBackToStartPoint = true;
    auto* ice = iceObject->AddComponent<game::fitnesswithbubba::IceActor>();
    ice->pitchersIce = pitcherIce;
    ice->pitcher = pitcherTouch;
    ice->splashAudio = Source(a, "fitness14_ice_splash");
    // Set this late because the ice's touch component exists only now, although the fridge actor
    // was added first.
    fridge->ice = iceTouch;

    // Bubba lies back on the sofa; waking, he sits up.
    Picture(root, "Sofa", {-260, -560}, {520, 220}, false);
    GameObject* body = Picture(root, "BubbaBody", {-260, -380}, {300, 420}, false);
    // The body's children turn with it. The head at {0, 170} lands about {-147, 85} from the
    // body's centre, near {-407, -295} in the room and so below the Zzz.
    body->transform()->SetEulerAngles({0, 0, 60});
    Transform* b = body->transform();
    pitcher->bubbaBody = b;
    pitcher->bubbaHead1 = Picture(b, "BubbaHeadAsleep", {0, 170}, {170, 170}, false)->transform();
    pitcher->bubbaHead2 = Hidden(Picture(b, "BubbaHeadAwake", {0, 170}, {170, 170}, false))->transform();
    GameObject* frontArm = Picture(b, "BubbaFrontArm", {110, 40}, {60, 200}, false);
    frontArm->transform()->SetEulerAngles({0, 0, 100});
    pitcher->bubbaFrontArm = frontArm->transform();
    // The drop target and the pouring reference are two objects at the same point, one handed over
    // as a GameObject and the other as a Transform. Move both together, or the two places drift
    // apart.
    pitcherTouch->targetObject = Point(root, "PitcherTarget", {-140, -60})->gameObject();
    pitcher->pitcherTargetPos = Point(root, "PitcherPourRef", {-140, -60});
    // Stored from top to bottom: {-230, -130}, {-250, -190}, {-270, -250}, a slanting line from
    // the pouring point down towards Bubba's head.
    for (int i = 0; i < 3; ++i)
        pitcher->waterSplashes.push_back(
            Hidden(Picture(root, "WaterStream" + std::to_string(i), {-230.0f - 20 * i, -130.0f - 60 * i}, {60, 80}, false)));
    // The group itself stays visible and only its three pictures are hidden. The actor is handed
    // just the container, so the pictures have to stay under it.
    GameObject* lastSplash = Group(root, "WaterSplashLast", {-340, -280}, {300, 200});
    for (int i = 0; i < 3; ++i)
        Hidden(Picture(lastSplash->transform(), "WaterSplash" + std::to_string(i), {-80.0f + 80 * i, 0}, {90, 90}, false));
    pitcher->waterSplashLastContainer = lastSplash->transform();
    pitcher->zzz = Picture(root, "Zzz", {-400, -150}, {110, 70}, false)->transform();
    // The low point repeats the Zzz's starting position, so the two change together; the high
    // point is 300 further up and 60 to the left.
    pitcher->zzzRef1 = Point(root, "ZzzLowRef", {-400, -150});
    pitcher->zzzRef2 = Point(root, "ZzzHighRef", {-460, 150});
    pitcher->snooringAudio = Source(a, "fitness14_snore", 3.0f, true);
    pitcher->splashAudio = Source(a, "fitness14_water_splash");
    pitcher->bubbaHaahAudio = Source(a, "fitness14_bubba_haah");

    // Cindy in the armchair.
    Picture(root, "Armchair", {-260, 330}, {380, 380}, false);
    GameObject* cindyObject = Picture(root, "Cindy", {-260, 380}, {220, 380}, false);
    Transform* c = cindyObject->transform();
    // Cindy's mouth and arms come in pairs, the sleeping picture visible and the angry one hidden.
    // A new pose must be hidden here too, or both would show from the start.
    pitcher->cindyMouth = Picture(c, "CindyMouthAsleep", {0, 100}, {50, 16}, false);
    pitcher->cindyAngryMouth = Hidden(Picture(c, "CindyMouthAngry", {0, 100}, {60, 30}, false));
    // Minus one on x mirrors the mouth left to right and keeps its size.
    pitcher->cindyAngryMouth->transform()->SetLocalScale({-1, 1, 1});
    pitcher->cindyFrontArm1 = Picture(c, "CindyFrontArm", {80, -10}, {50, 160}, false);
    pitcher->cindyFrontArm2 = Hidden(Picture(c, "CindyFrontArmFist", {90, 40}, {60, 160}, false));
    pitcher->cindyBackArm1 = Picture(c, "CindyBackArm", {-80, -10}, {50, 160}, false);
    pitcher->cindyBackArm2 = Hidden(Picture(c, "CindyBackArmOnHip", {-90, 0}, {70, 140}, false));
}

}  // namespace

void RegisterFitnessWithBubba14(SceneRegistry& registry) {
    // Hands over the builder function, not a built scene. The solution is filed under the same
    // string, so a rename has to change both.
    registry.Register("FitnessWithBubba14", BuildFitnessWithBubba14);
    // Plain water loses: the ice must be in the pitcher first.
    content::RegisterSolution("FitnessWithBubba14", "tap Fridge\nwaitfor Ice\ndrag Ice Pitcher\n"
                                                    "waitfor PitchersIce\ndrag Pitcher PitcherTarget\n");
}

}  // namespace stories
