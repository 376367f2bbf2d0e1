// A street ride: Bubba stands at the kerb as the town scrolls past behind him, an e-bike waits at
// the bottom right, and the road under him can be tipped into a slope.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/EBikeActor.h"
#include "stories/FitnessWithBubba/GroundActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

void BuildFitnessWithBubba9() {
    ActorScreen a = BeginActorLevel("FitnessWithBubba", 9, "fwb9_street", {"EBike", "Slope"});
    Transform* root = a.root;

    // Two copies of the skyline scroll to the right, one screen apart.
    Transform* buildingStart = Point(root, "BuildingStartPoint", {-1080, 180});
    Transform* buildingEnd = Point(root, "BuildingEndPoint", {1080, 180});
    GameObject* building1 = Picture(root, "Building1", {-1080, 180}, {1080, 700}, false);
    GameObject* building2 = Picture(root, "Building2", {0, 180}, {1080, 700}, false);

    // The road is turned half round, so its markings run right on its own axis the other way.
    GameObject* ground = Picture(root, "Ground", {0, -560}, {1500, 420});
    ground->transform()->SetLocalEulerAngles({0, 0, 180});
    auto* groundInput = Touchable(ground, Kind::Slide, false, "Slope");
    Transform* lineStart = Point(ground->transform(), "RoadLineStartPoint", {1080, -20});
    Transform* lineEnd = Point(ground->transform(), "RoadLineEndPoint", {-1080, -20});
    GameObject* line1 = Picture(ground->transform(), "RoadLine1", {1080, -20}, {1080, 24}, false);
    GameObject* line2 = Picture(ground->transform(), "RoadLine2", {0, -20}, {1080, 24}, false);

    GameObject* bubba = Picture(root, "Bubba", {-60, -120}, {360, 640}, false);
    auto heads = Looks(bubba->transform(), {"BubbaHead1", "BubbaHead2", "BubbaHead3"}, {0, 230}, {220, 220});
    GameObject* frontLeg = Picture(bubba->transform(), "BubbaFrontLeg", {-50, -250}, {70, 200}, false);
    GameObject* backLeg = Picture(bubba->transform(), "BubbaBackLeg", {50, -250}, {70, 200}, false);
    Transform* sweat = Group(bubba->transform(), "SweatDrops", {0, 300})->transform();
    for (int i = 0; i < 3; ++i)
        Hidden(Picture(sweat, "SweatDrop" + std::to_string(i + 1), {-80.0f + 80 * i, -20.0f * (i % 2)}, {30, 40}, false));

    GameObject* bikeObject = Picture(root, "EBike", {330, -700}, {330, 200});
    auto* bikeInput = Touchable(bikeObject, Kind::DragAndDrop, true, "EBike");
    bikeInput->targetObject = Point(root, "EBikeTarget", {-60, -360})->gameObject();
    bikeInput->getBackToStartPoint = true;
    GameObject* wheel1 = Picture(bikeObject->transform(), "FrontWheel", {-110, -50}, {110, 110}, false);
    GameObject* wheel2 = Picture(bikeObject->transform(), "BackWheel", {110, -50}, {110, 110}, false);

    auto* bike = bikeObject->AddComponent<game::fitnesswithbubba::EBikeActor>();
    bike->relatedLevelTaskOfficer = a.tasks;
    bike->targetPos = Point(root, "EBikeLanding", {-60, -420});
    bike->eBikeEndPoint = Point(root, "EBikeEndPoint", {-60, -390});
    bike->roadLine1 = line1->transform();
    bike->roadLine2 = line2->transform();
    bike->roadLineStartPoint = lineStart;
    bike->roadLineEndPoint = lineEnd;
    bike->building1 = building1->transform();
    bike->building2 = building2->transform();
    bike->buildingStartPoint = buildingStart;
    bike->buildingEndPoint = buildingEnd;
    bike->wheel1 = wheel1->transform();
    bike->wheel2 = wheel2->transform();
    bike->frontLegRef1 = Point(bubba->transform(), "FrontLegRef1", {-50, -250});
    bike->frontLegRef2 = Point(bubba->transform(), "FrontLegRef2", {-50, -290});
    bike->backLegRef1 = Point(bubba->transform(), "BackLegRef1", {50, -250});
    bike->backLegRef2 = Point(bubba->transform(), "BackLegRef2", {50, -290});
    bike->bubbaHead1 = heads[0];
    bike->bubbaHead2 = heads[1];
    bike->bubbaFrontLeg = frontLeg;
    bike->bubbaBackLeg = backLeg;
    bike->nextInteractableObject = groundInput;
    bike->roadLineMoveDuration = 1.2f;
    bike->buildingMoveDuration = 8.0f;
    bike->wheelRotationDuration = 0.5f;
    bike->eBikeAudio = Source(a, "fwb9_ebike", 2.0f);
    bike->batteryAudio = Source(a, "fwb9_battery", 0.4f);
    bike->bubbaHaahAudio = Source(a, "fwb9_bubba_haah", 0.8f);
    bike->bubbaEffortAudio = Source(a, "fwb9_bubba_effort", 0.8f);

    auto* slope = ground->AddComponent<game::fitnesswithbubba::GroundActor>();
    slope->relatedLevelTaskOfficer = a.tasks;
    slope->targetAngle = 170;
    slope->rotationSpeed = 0.1f;
    slope->acceptableDistanceToTargetAngle = 2;
    slope->groundAnchor = ground->transform();
    slope->sweatingContainer = sweat;
    slope->bubbaHead2 = heads[1];
    slope->bubbaHead3 = heads[2];
    slope->eBikeActor = bike;
    slope->slideWhistAudio = Source(a, "fwb9_slide_whistle", 0.6f);
}

}  // namespace

void RegisterFitnessWithBubba9(SceneRegistry& registry) {
    registry.Register("FitnessWithBubba9", BuildFitnessWithBubba9);
    // The road takes the finger once Bubba rides: on the road left of Bubba, clear of the bike, rocked up and down
    // through the slope (a slide begun before the road is free may jump past it to a stop).
    const std::string low = ScreenPoint({-380, -640});
    const std::string high = ScreenPoint({-380, -480});
    content::RegisterSolution("FitnessWithBubba9", "drag EBike EBikeTarget\nwhile FitnessWithBubba9\ndrag " + low + " " +
                                                       high + "\ndrag " + high + " " + low + "\nwait 0.3\nend\n");
}

}  // namespace stories
