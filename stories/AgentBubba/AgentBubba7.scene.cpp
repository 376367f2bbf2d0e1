// Bubba's car stands on a high ledge of a multi-storey car park, honking, smoke puffing from it;
// below, the street. A flight of wooden stairs leans against the wall at the bottom.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba7_CarActor.h"
#include "stories/AgentBubba/AgentBubba7_StairsActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

void BuildAgentBubba7() {
    ActorScreen a = BeginActorLevel(7, "agentbubba7_car_park", {"carReached"});
    Transform* root = a.root;
    Picture(root, "Ledge", {250, 240}, {560, 60}, false);
    Picture(root, "Street", {0, -620}, {1080, 160}, false);

    GameObject* stairsTarget = Picture(root, "StairsPlace", {230, -170}, {380, 760}, false);
    GameObject* stairs = Picture(root, "Stairs", {-340, -640}, {300, 420});
    // Taken by the wall as soon as they come near it, on the way.
    auto* stairsObject = Touchable(stairs, Kind::DragAndTouch);
    stairsObject->targetObject = stairsTarget;
    stairsObject->targetPointAcceptableDistance = 250.0f;
    stairsObject->getBackToStartPoint = true;
    auto* stairsActor = stairs->AddComponent<game::AgentBubba7_StairsActor>();

    // The way down the stairs, step by step.
    Transform* steps = Group(root, "StairSteps")->transform();
    for (int i = 0; i < 6; ++i)
        Point(steps, "StairStep" + std::to_string(i), {330.0f - 40.0f * i, 200.0f - 130.0f * i}, -25.0f);
    // The three driving poses on the street and where the car drives off to.
    Transform* anchor = Group(root, "CarGoAnchor", {0, -560})->transform();
    for (int i = 0; i < 3; ++i)
        Hidden(Picture(anchor, "CarDrivePose" + std::to_string(i), {120.0f - 160.0f * i, 0}, {300, 170}, false));
    Transform* goRef = Point(root, "CarGoRef", {-900, -560});
    Transform* fallRef = Point(root, "CarFallRef", {300, -600}, 160.0f);
    GameObject* hit = Picture(root, "CrashEffect", {300, -600}, {360, 300}, false);
    hit->transform()->SetLocalScale(Vector3::zero());
    Transform* hitRef = Point(root, "CrashEffectRef", {300, -600});

    GameObject* car = Picture(root, "Car", {330, 330}, {300, 170});
    Touchable(car, Kind::Touch);
    GameObject* smoke = Group(root, "CarSmoke", {480, 380}, {200, 200});
    for (int i = 0; i < 3; ++i)
        Picture(smoke->transform(), "SmokePuff" + std::to_string(i), {20.0f * i, 30.0f * i}, {80, 80}, false);
    auto* c = car->AddComponent<game::AgentBubba7_CarActor>();
    c->fallRef = fallRef;
    c->downRefContainer = steps;
    c->carGoAnchor = anchor;
    c->carGoRef = goRef;
    c->smokeContainer = smoke->transform();
    c->hitEffect = hit->transform();
    c->hitEffectRef = hitRef;
    c->carHorn = Source(a, "agentbubba7_car_horn");
    c->slideDown = Source(a, "agentbubba7_slide_down");
    c->crash = Source(a, "agentbubba7_crash");
    c->accelerate = Source(a, "agentbubba7_accelerate");
    stairsActor->carActor = c;
}

}  // namespace

void RegisterAgentBubba7(SceneRegistry& registry) {
    registry.Register("AgentBubba7", BuildAgentBubba7);
    // The wall takes the stairs on the way; they have slid into place by the end of the drag.
    content::RegisterSolution("AgentBubba7", "drag Stairs StairsPlace 0.6\ntap Car\n");
}

}  // namespace stories
