// A shut gate in the mountain side; in front of it three button platforms in the grass. Arya,
// Ned and a big rock stand below: one on each button opens the gate.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/actors/LevelActor.h"
#include "game/officers/RootOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon11_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon11_BigRockActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon11_ButtonPlatformActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon11_MountainActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon11_NedActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

void BuildQuestForZorbelDragon11() {
    // The task name GateOpen has to match the string the mountain actor passes to CompleteTask
    // when the walk ends.
    ActorScreen a = BeginActorLevel("QuestForZorbelDragon", 11, "quest11_mountain", {"GateOpen"});
    Transform* root = a.root;

    GameObject* mountainObject = Picture(root, "Mountain", {0, 480}, {1080, 700}, false);
    Transform* m = mountainObject->transform();
    auto* mountain = mountainObject->AddComponent<game::QuestForZorbelDragon11_MountainActor>();
    mountain->levelActor = a.level;
    // Both gate pictures share one place and size, so hiding one and showing the other swaps the
    // gate without a jump.
    mountain->gateClosed = Picture(m, "GateClosed", {0, -140}, {300, 380}, false);
    mountain->gateOpen = Hidden(Picture(m, "GateOpen", {0, -140}, {300, 380}, false));
    mountain->gateOpenSound = Source(a, "quest11_gate_open");
    // Must be above zero: the field starts at 0 and the mountain's ReferencesSet rejects that.
    mountain->walkDuration = 1.5f;
    Transform* rockPile = Group(root, "RockPile")->transform();
    mountain->bigRockEndParent = rockPile;

    // The three buttons; a mover stands on the spot above each.
    std::vector<Ref<GameObject>> spots;
    const Vector2 buttons[] = {{-330, -260}, {0, -160}, {330, -260}};
    for (int i = 0; i < 3; ++i) {
        std::string n = "Platform" + std::to_string(i + 1);
        GameObject* platformObject = Group(root, n, buttons[i], {220, 80});
        auto* platform = platformObject->AddComponent<game::QuestForZorbelDragon11_ButtonPlatformActor>();
        platform->levelActor = a.level;
        platform->unpressed = Picture(platformObject->transform(), n + "Up", {}, {220, 80}, false);
        // Centred 15 lower and 50 high, the pressed picture reaches down to -15 - 25 = -40, the
        // same lower edge as the 80 high raised one, so the button seems to sink.
        platform->pressed = Hidden(Picture(platformObject->transform(), n + "Down", {0, -15}, {220, 50}, false));
        platform->mountainActor = mountain;
        platform->buttonSound = Source(a, "quest11_button");
        // The spot, not the platform, is the drop target. Platform1 at (-330, -260) puts its spot
        // at (-330, -130), about 345 from the middle one at (0, -30). That is more than twice the
        // reach of 150 set below, so neighbouring reaches don't overlap.
        GameObject* spot = Group(platformObject->transform(), n + "Target", {0, 130}, {160, 160});
        // Leads back from the spot to its platform: a mover follows this root to find the button
        // to press.
        spot->AddComponent<game::RootOfficer>()->root = platformObject->transform();
        spots.push_back(spot);
    }

    // The order Arya, Ned, BigRock matters: the code below reads objects by index 0, 1 and 2.
    struct Mover {
        const char* name;
        Vector2 at, size;
    } movers[] = {{"Arya", {-340, -640}, {180, 380}}, {"Ned", {-60, -650}, {180, 360}}, {"BigRock", {320, -680}, {260, 220}}};
    GameObject* objects[3];
    for (int i = 0; i < 3; ++i) {
        objects[i] = Picture(root, movers[i].name, movers[i].at, movers[i].size);
        auto* touch = Touchable(objects[i], Kind::DragAndDrop);
        // Each mover gets its own copy in the same order. Taking a platform erases by index from
        // the other movers' copies, so the orders have to match.
        touch->multipleTargetObjects = spots;
        touch->targetPointAcceptableDistance = 150.0f;
        touch->getBackToStartPoint = true;
    }
    auto* arya = objects[0]->AddComponent<game::QuestForZorbelDragon11_AryaActor>();
    auto* ned = objects[1]->AddComponent<game::QuestForZorbelDragon11_NedActor>();
    auto* rock = objects[2]->AddComponent<game::QuestForZorbelDragon11_BigRockActor>();
    // The links wait until all three components exist; each mover needs both others to strike its
    // platform off their lists.
    arya->bigRockActor = rock;
    arya->nedActor = ned;
    ned->aryaActor = arya;
    ned->bigRockActor = rock;
    rock->aryaActor = arya;
    rock->nedActor = ned;

    // Into the gate: to the threshold, then in, shrinking into the dark.
    mountain->arya = objects[0]->transform();
    mountain->ned = objects[1]->transform();
    mountain->bigRock = objects[2]->transform();
    mountain->aryaImage = objects[0]->GetComponent<Image>();
    mountain->nedImage = objects[1]->GetComponent<Image>();
    // The gate is centred at 480 - 140 = 340 and 380 high, so its lower edge lies at 150: the
    // first refs at 120 stand just below it, the second ones at 360 near its middle. The mountain
    // actor also takes its scales from these refs, 0.8 and then 0.4.
    mountain->aryaWalkRef = Point(root, "AryaWalkRef", {-70, 120});
    mountain->nedWalkRef = Point(root, "NedWalkRef", {70, 120});
    mountain->aryaWalkRef->SetLocalScale({0.8f, 0.8f, 1.0f});
    mountain->nedWalkRef->SetLocalScale({0.8f, 0.8f, 1.0f});
    mountain->aryaWalkTargetRef = Point(root, "AryaWalkTargetRef", {-30, 360});
    mountain->nedWalkTargetRef = Point(root, "NedWalkTargetRef", {30, 360});
    mountain->aryaWalkTargetRef->SetLocalScale({0.4f, 0.4f, 1.0f});
    mountain->nedWalkTargetRef->SetLocalScale({0.4f, 0.4f, 1.0f});
}

}  // namespace

void RegisterQuestForZorbelDragon11(SceneRegistry& registry) {
    registry.Register("QuestForZorbelDragon11", BuildQuestForZorbelDragon11);
    // The target names are built in the platform loop, such as Platform1 + Target. This pairing is
    // one of several, since a mover may take whichever platform is still free.
    content::RegisterSolution("QuestForZorbelDragon11",
                              "drag Arya Platform1Target\ndrag Ned Platform2Target\ndrag BigRock Platform3Target\n");
}

}  // namespace stories
