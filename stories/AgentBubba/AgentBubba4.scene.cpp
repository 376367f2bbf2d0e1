// A garden wall with a parking spot behind a hedge of bushes; the secret lock hides low in the
// wall behind them. Bubba waits in the drive with his car key; a strip of lawn along the bottom
// takes the bushes moved aside.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba4_BubbaActor.h"
#include "stories/AgentBubba/AgentBubba4_BushActor.h"
#include "stories/AgentBubba/AgentBubba4_CarKeyActor.h"
#include "stories/AgentBubba/AgentBubba4_ParkSpotActor.h"
#include "stories/AgentBubba/AgentBubba4_SingleBushActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

struct Ab4Bush {
    const char* name;
    Vector2 at;
};
// In the order the automatic placing takes them; the two "TargetBush" stand over the lock.
constexpr Ab4Bush kAb4Bushes[] = {
    {"Bush1", {-380, 320}}, {"TargetBush", {-150, 160}}, {"Bush2", {120, 340}}, {"TargetBush", {130, 160}},
    {"Bush3", {390, 260}},
};

void BuildAgentBubba4() {
    ActorScreen a = BeginActorLevel(4, "agentbubba4_garden", {"carRevealed"});
    Transform* root = a.root;

    // The parking spot and what it shows while it opens.
    auto* spot = Group(root, "ParkSpot", {0, 420}, {900, 420})->AddComponent<game::AgentBubba4_ParkSpotActor>();
    Transform* spotT = spot->transform();
    GameObject* oldCar = Picture(spotT, "EmptyParkSpot", {}, {900, 420}, false);
    for (int i = 0; i < 3; ++i)
        spot->switchProcessesList.emplace_back(
            Hidden(Picture(spotT, "RevealStep" + std::to_string(i), {}, {900, 420}, false))->transform());
    GameObject* newCar = Hidden(Picture(spotT, "NewCar", {0, -20}, {760, 360}, false));
    for (int i = 0; i < 3; ++i)
        Hidden(Picture(newCar->transform(), "Star" + std::to_string(i), {-260.0f + 260.0f * i, 120}, {90, 90}, false));
    spot->levelActor = a.level;
    spot->oldCar = oldCar;
    spot->newCar = newCar;
    spot->switchProcessFrequency = 0.15f;
    spot->carRevealSound = Source(a, "agentbubba4_car_reveal");

    // The secret lock low in the wall: child 0 the key's rest pose, child 1 its turned pose.
    GameObject* lock = Picture(root, "SecretLock", {0, 150}, {160, 160}, false);
    Point(lock->transform(), "LockKeyRest", {});
    Point(lock->transform(), "LockKeyTurned", {}, 90);

    GameObject* bubba = Picture(root, "Bubba", {-300, -640}, {360, 560}, false);
    auto* bubbaActor = bubba->AddComponent<game::AgentBubba4_BubbaActor>();
    bubbaActor->eye1 = Picture(bubba->transform(), "BubbaEyes", {0, 200}, {150, 50}, false);
    bubbaActor->eye2 = Hidden(Picture(bubba->transform(), "BubbaEyesSurprised", {0, 200}, {150, 60}, false));
    bubbaActor->mouth1 = Picture(bubba->transform(), "BubbaMouth", {0, 140}, {80, 40}, false);
    bubbaActor->mouth2 = Hidden(Picture(bubba->transform(), "BubbaMouthSurprised", {0, 140}, {70, 70}, false));
    bubbaActor->arm = Picture(bubba->transform(), "BubbaArm", {150, 40}, {80, 240}, false);
    bubbaActor->armRef = Point(bubba->transform(), "BubbaArmRaisedRef", {150, 40}, 120)->gameObject();
    spot->bubbaActor = bubbaActor;

    // The key, with nowhere to go until the bushes are cleared.
    GameObject* key = Picture(root, "CarKey", {330, -760}, {160, 80});
    auto* keyObject = Touchable(key, Kind::DragAndDrop);
    keyObject->getBackToStartPoint = true;
    keyObject->targetPointAcceptableDistance = 100.0f;
    auto* keyActor = key->AddComponent<game::AgentBubba4_CarKeyActor>();
    keyActor->parkSpotActor = spot;
    keyActor->secretLockMask = lock->transform();
    keyActor->targetObject = lock->transform();
    keyActor->unlockSound = Source(a, "agentbubba4_unlock");

    // The lawn places, handed out left to right.
    auto* row = Group(root, "BushRow")->AddComponent<game::AgentBubba4_BushActor>();
    Transform* targets = Group(root, "BushTargets", {0, -330}, {1000, 200})->transform();
    for (int i = 0; i < 5; ++i) Point(targets, "BushPlace" + std::to_string(i), {-400.0f + 200.0f * i, 0});
    row->bushTargets = targets;
    row->levelActor = a.level;
    row->carKeyActor = keyActor;
    row->placeSound = Source(a, "agentbubba4_bush_place");
    for (const Ab4Bush& b : kAb4Bushes) {
        GameObject* bush = Picture(root, b.name, b.at, {280, 260});
        Touchable(bush, Kind::Touch);
        bush->AddComponent<game::AgentBubba4_SingleBushActor>()->bushActor = row;
        row->bushes.emplace_back(bush->transform());
    }
}

}  // namespace

void RegisterAgentBubba4(SceneRegistry& registry) {
    registry.Register("AgentBubba4", BuildAgentBubba4);
    // The two bushes over the lock (same name, so aimed at by place); the rest follow by themselves.
    content::RegisterSolution("AgentBubba4", "tap " + agentbubba::ScreenPoint(kAb4Bushes[1].at) + "\ntap " +
                                                 agentbubba::ScreenPoint(kAb4Bushes[3].at) +
                                                 "\ndrag CarKey SecretLock\n");
}

}  // namespace stories
