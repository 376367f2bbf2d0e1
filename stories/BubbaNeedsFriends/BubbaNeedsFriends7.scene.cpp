// Open sea: Bubba is stranded on a rock island on the right and waves a help sign; a ship
// waits on the left, and a rock juts out of the water between them.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NF7AttentionActor.h"
#include "stories/BubbaNeedsFriends/NF7BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF7RockActor.h"
#include "stories/BubbaNeedsFriends/NF7ShipActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;
using stories::nf::AddActor;

void BuildBubbaNeedsFriends7() {
    ActorScreen a = BeginActorLevel("BubbaNeedsFriends", 7, "nf7_sea", {"ShipArrived"});
    Transform* root = a.root;

    Picture(root, "Island", {430, -160}, {260, 200}, false);
    GameObject* bubbaObject = Group(root, "Bubba", {430, 80}, {200, 300});
    auto* bubba = bubbaObject->AddComponent<game::NF7BubbaActor>();
    Transform* b = bubbaObject->transform();
    Picture(b, "BubbaBody", {}, {170, 220}, false);
    Picture(b, "BubbaHead", {0, 160}, {160, 140}, false);
    bubba->mouthSad = Picture(b, "MouthSad", {0, 130}, {60, 24}, false);
    bubba->mouthHappy = Hidden(Picture(b, "MouthHappy", {0, 130}, {60, 24}, false));
    bubba->frontArm = Picture(b, "BubbaFrontArm", {-100, 60}, {44, 150}, false)->transform();
    bubba->backArm = Picture(b, "BubbaBackArm", {100, 60}, {44, 150}, false)->transform();
    bubba->frontLeg = Picture(b, "BubbaFrontLeg", {-40, -150}, {50, 110}, false)->transform();
    bubba->backLeg = Picture(b, "BubbaBackLeg", {40, -150}, {50, 110}, false)->transform();
    bubba->frontArm1 = Point(root, "FrontArm1", {}, -150);
    bubba->frontArm2 = Point(root, "FrontArm2", {}, -120);
    bubba->backArm1 = Point(root, "BackArm1", {}, 150);
    bubba->backArm2 = Point(root, "BackArm2", {}, 120);
    bubba->frontLegRef1 = Point(root, "FrontLegRef1", {}, -8);
    bubba->frontLegRef2 = Point(root, "FrontLegRef2", {}, 8);
    bubba->backLegRef1 = Point(root, "BackLegRef1", {}, 8);
    bubba->backLegRef2 = Point(root, "BackLegRef2", {}, -8);
    bubba->frontArmClimbRef = Point(root, "FrontArmClimbRef", {}, 170);

    // The ship rocks gently until it sinks.
    GameObject* shipObject = Picture(root, "Ship", {-420, -150}, {300, 220}, false);
    shipObject->transform()->SetLocalEulerAngles({0, 0, -3});
    Tweens::LocalRotate(shipObject->transform(), {0, 0, 3}, 1.2f).SetLoops(-1, LoopType::Yoyo).SetId(shipObject);
    auto* ship = shipObject->AddComponent<game::NF7ShipActor>();
    ship->moveTarget = Point(root, "ShipMoveTarget", {330, -150});
    ship->moveDuration = 4.0f;
    ship->sinkRef = Point(root, "SinkRef", {0, -720}, 35);
    ship->sinkDuration = 1.5f;
    ship->bubbaActor = bubba;
    bubba->ropeRef = Point(root, "RopeRef", {390, 20});

    // The rock in the ship's way; a finger pushes it under.
    GameObject* rockObject = Picture(root, "Rock", {80, -170}, {150, 240});
    Touchable(rockObject, Kind::Slide, true, "ShipArrived");
    auto* rock = AddActor<game::NF7RockActor>(rockObject, a);
    rock->uiElement1 = shipObject->rectTransform();
    rock->uiElement2 = rockObject->rectTransform();
    rock->slideCoefficient = 1.0f;
    rock->snapBackDelay = 0.5f;
    rock->rockBottomPoint = Point(root, "RockBottomPoint", {80, -560});
    rock->shipActor = ship;
    ship->rockActor = rock;
    // The water over the hull and the rock's foot: pushed down, the rock goes under.
    Picture(root, "Water", {0, -480}, {kWidth, 560}, false);

    GameObject* sign = Picture(root, "HelpSign", {410, 400}, {220, 150});
    Touchable(sign, Kind::Touch);
    AddActor<game::NF7AttentionActor>(sign, a)->shipActor = ship;
}

}  // namespace

void RegisterBubbaNeedsFriends7(SceneRegistry& registry) {
    registry.Register("BubbaNeedsFriends7", BuildBubbaNeedsFriends7);
    // The rock held under until Bubba smiles on board.
    content::RegisterSolution("BubbaNeedsFriends7",
                              "tap HelpSign\npress Rock RockBottomPoint\nwaitfor MouthHappy\nlift\n");
}

}  // namespace stories
