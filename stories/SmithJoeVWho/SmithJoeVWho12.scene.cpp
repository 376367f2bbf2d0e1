// A shore on the left, the sea on the right with a rowing boat at its edge. The brute and Smith and
// Joe stand on the shore; in the sea the brute can stand and carry them away to the far side.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho12.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoEscapeKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Builds the boat first, then the brute, then the heroes, as each later one needs a pointer to the
// earlier; the pointers the other way are filled in once the later component exists.
void BuildSmithJoeVWho12() {
    ActorScreen a = BeginActorLevel("SmithJoeVWho", 12, "vwho12_shore", {});
    Transform* root = a.root;

    GameObject* seaPart = Picture(root, "SeaPart", {300, -40}, {480, 120}, false);

    GameObject* boatObject = Picture(root, "Boat", {170, -330}, {420, 150}, false);
    auto* boat = boatObject->AddComponent<game::SmithJoeVWho12_BoatActor>();
    boat->boatSinkRef = Point(root, "BoatSinkRef", {170, -560});
    boat->levelActor = a.level;
    boat->bubbleSound = Source(a, "vwho12_bubbles", 1.5f);
    boat->slideSound = Source(a, "vwho12_slide", 1.5f);
    // Brute and heroes share this one drop point. Its name must hold neither "Sea" nor "Arm",
    // since their ObjectProcess methods take a target without those words for the boat.
    GameObject* boatTarget = Point(boatObject->transform(), "BoatTarget", {0, 30})->gameObject();
    // One seat for each passenger, as children of the boat, so that the seats go down with it when
    // it sinks.
    Transform* bruteSeat = Point(boatObject->transform(), "BruteBoatSeat", {-110, 80});
    Transform* smithSeat = Point(boatObject->transform(), "SmithBoatSeat", {10, 80});
    Transform* joeSeat = Point(boatObject->transform(), "JoeBoatSeat", {120, 80});

    GameObject* bruteObject = Picture(root, "Brute", {-330, -200}, {210, 340});
    auto* bruteTouch = Touchable(bruteObject, Kind::DragAndDrop);
    bruteTouch->multipleTargetObjects = {boatTarget};
    bruteTouch->targetPointAcceptableDistance = 160.0f;
    bruteTouch->getBackToStartPoint = true;
    auto* brute = bruteObject->AddComponent<game::SmithJoeVWho12_BruteActor>();
    const auto bruteFaces = Looks(bruteObject->transform(), {"BruteFaceCalm", "BruteFaceScared"}, {0, 120}, {90, 70});
    brute->face1 = bruteFaces[0];
    brute->face2 = bruteFaces[1];
    brute->boatRef = bruteSeat;
    brute->seaRef = Point(root, "BruteSeaRef", {330, 60});
    brute->targetRef = Point(root, "BruteTargetRef", {470, 420});
    brute->seaPart = seaPart->transform();
    // Not yet on his own target list, which starts with the boat alone; PlaceToBoat puts it there.
    // He then comes to rest at BruteSeaRef, 20 below this point.
    brute->seaTargetPoses = {Point(root, "SeaTarget", {330, 80})->gameObject()};
    brute->boatActor = boat;
    brute->levelActor = a.level;
    brute->jumpInSeaSound = Source(a, "vwho12_splash");
    brute->moveSound = Source(a, "vwho12_wade", 2.5f);
    boat->bruteActor = brute;

    // His arms: lowered at first; touched, each rises with a seat on it.
    for (int i = 0; i < 2; ++i) {
        const std::string n = "BruteArm" + std::to_string(i + 1);
        // Mirrors the arm parts: the first arm's offsets become -125 and -115, the second's 125
        // and 115.
        const float side = i == 0 ? -1.0f : 1.0f;
        GameObject* armObject = Picture(bruteObject->transform(), n, {side * 125, 0}, {70, 200});
        // Built untouchable and unseen; PlaceToTheSea turns both on after the brute has landed, so
        // no seat is offered while he is on the shore or in the boat.
        Touchable(armObject, Kind::Touch, false);
        game::smithjoevwho::SetPictureOn(armObject, false);
        auto* arm = armObject->AddComponent<game::SmithJoeVWho12_BruteArmActor>();
        arm->bruteActor = brute;
        arm->armsToDisable1 = Picture(bruteObject->transform(), n + "Lowered", {side * 115, -30}, {50, 180}, false);
        arm->armToEnable1 =
            Hidden(Picture(bruteObject->transform(), n + "Raised", {side * 125, 150}, {60, 200}, false));
        // Near the top of the raised arm, whose picture is 200 high around y 150 and so ends at
        // 250. The first name becomes "BruteArm1Seat", and its "Arm" is what sends a hero here and
        // not to the boat.
        arm->sitPos = Point(bruteObject->transform(), n + "Seat", {side * 125, 240});
        (i == 0 ? brute->armActor1 : brute->armActor2) = arm;
    }

    const char* heroes[] = {"Smith", "Joe"};
    const Vector2 heroAt[] = {{-400, -620}, {-220, -620}};
    Transform* seats[] = {smithSeat, joeSeat};
    for (int i = 0; i < 2; ++i) {
        const std::string n = heroes[i];
        GameObject* go = Picture(root, n, heroAt[i], {140, 240});
        auto* touch = Touchable(go, Kind::DragAndDrop);
        touch->multipleTargetObjects = {boatTarget};
        touch->targetPointAcceptableDistance = 160.0f;
        touch->getBackToStartPoint = true;
        auto* hero = go->AddComponent<game::SmithJoeVWho12_SmithAndJoeActor>();
        const auto faces = Looks(go->transform(), {n + "FaceCalm", n + "FaceScared"}, {0, 80}, {70, 60});
        hero->face1 = faces[0];
        hero->face2 = faces[1];
        const auto bodies = Looks(go->transform(), {n + "BodyStanding", n + "BodySeated"}, {0, -40}, {120, 150});
        hero->body1 = bodies[0];
        hero->body2 = bodies[1];
        hero->boatRef = seats[i];
        hero->boatActor = boat;
        hero->bruteActor = brute;
        // The same object as on his target list above, so that PlaceToBoat can find it there and
        // take it off.
        hero->boatTargets = {boatTarget};
        (i == 0 ? brute->smithAndJoeActor1 : brute->smithAndJoeActor2) = hero;
        (i == 0 ? boat->smithJoeActor1 : boat->smithAndJoeActor2) = hero;
    }
    // A piece of the sea is drawn over the brute once he wades in (his legs under the water).
    brute->seaTargetParent = Group(root, "SeaFront", {}, {kWidth, kHeight})->transform();
}

}  // namespace

void RegisterSmithJoeVWho12(SceneRegistry& registry) {
    registry.Register("SmithJoeVWho12", BuildSmithJoeVWho12);
    // The brute through the boat into the sea, his arms up, and one hero on each.
    content::RegisterSolution("SmithJoeVWho12",
                              "drag Brute BoatTarget\nwait 0.4\ndrag Brute SeaTarget\nwait 0.4\n"
                              "tap BruteArm1\nwaitfor BruteArm1Raised\ntap BruteArm2\nwaitfor BruteArm2Raised\n"
                              "drag Smith BruteArm1Seat\ndrag Joe BruteArm2Seat\n");
}

}  // namespace stories
