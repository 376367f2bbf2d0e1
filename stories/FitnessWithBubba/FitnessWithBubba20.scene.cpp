// Bubba's bedroom: the big wardrobe stands in the middle, Bubba on the left and Cindy on the right.
// Behind its doors an inner door hides his stash of junk food.
#include <string>
#include <string_view>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/WardrobeActor.h"
#include "stories/FitnessWithBubba/WardrobeDoorActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Builds a level won by two taps in a fixed order and hands each actor the scene objects it works
// on. The wardrobe can be tapped from the start; its actor receives the open doors to show and the
// inner door as the next thing to tap. The inner door's actor receives the junk with its landing
// points, two looks for each character and the sounds. Objects have to exist before they are
// handed over, so the order of the blocks matters.
void BuildFitnessWithBubba20() {
    ActorScreen a = BeginActorLevel("FitnessWithBubba", 20, "fitness20_bedroom", {"Wardrobe", "InnerDoor"});
    Transform* root = a.root;

    // The stash, behind the wardrobe until it tumbles out onto the floor.
    struct Junk {
        const char* name;
        Vector2 at, size, lands;
    };
    // Start and landing are both positions under the root, so Can1 goes from (-120, 60) to (-420,
    // -640), 300 left and 700 down. Rows are matched by index with the actor's fields below, so
    // none can be moved or added on its own.
    const Junk junk[] = {
        {"Can1", {-120, 60}, {60, 90}, {-420, -640}},       {"Can2", {-40, 120}, {60, 90}, {-260, -720}},
        {"Can3", {60, 40}, {60, 90}, {300, -700}},          {"Bone1", {-140, 220}, {110, 40}, {-330, -560}},
        {"Bone2", {100, 200}, {110, 40}, {200, -590}},      {"Bone3", {0, 280}, {110, 40}, {420, -620}},
        {"Bone4", {-60, 0}, {110, 40}, {-120, -780}},       {"WaterBottle", {150, 100}, {50, 140}, {460, -760}},
        {"BigBucket", {0, 160}, {170, 170}, {-40, -620}},   {"CokeCan1", {-160, 140}, {50, 90}, {-460, -760}},
        {"CokeCan2", {160, 260}, {50, 90}, {120, -760}},    {"CokeCan3", {40, -40}, {50, 90}, {260, -800}},
    };
    Transform* items[12] = {};
    Transform* lands[12] = {};
    for (int i = 0; i < 12; ++i) {
        // Made before the wardrobe so that its picture covers them, and placed under the root so
        // that hiding the doors does not affect them.
        items[i] = Picture(root, junk[i].name, junk[i].at, junk[i].size, false)->transform();
        lands[i] = Point(root, std::string(junk[i].name) + "Ref", junk[i].lands);
    }

    GameObject* wardrobeObject = Picture(root, "Wardrobe", {0, 60}, {520, 820});
    Touchable(wardrobeObject, Kind::Touch, true, "Wardrobe");
    auto* wardrobe = wardrobeObject->AddComponent<game::fitnesswithbubba::WardrobeActor>();
    GameObject* doors = Hidden(Picture(root, "WardrobeDoorsOpen", {0, 60}, {760, 820}, false));
    wardrobe->doors = doors;
    wardrobe->doorOpenAudio = Source(a, "fitness20_wardrobe_open");
    // A tap on the wardrobe does nothing while a pop-up of the level's bar is up.
    auto newest = [](std::string_view name) -> GameObject* {
        // Walking the list backwards makes the last match win when several objects share a name.
        // Destroyed objects can still be listed and are passed over; no match gives null.
        const auto& objects = Engine::Current().world().objects();
        for (auto it = objects.rbegin(); it != objects.rend(); ++it)
            if (!(*it)->IsDestroyed() && (*it)->name() == name) return it->get();
        return nullptr;
    };
    // A pop-up that is not found is left out instead of being stored as null, so these must exist
    // before this point.
    for (const char* bg : {"HintPopUpBg", "Hint2PopUpBg", "SkipPopUpBg", "WatchAdPopUpBg"})
        if (GameObject* go = newest(bg)) wardrobe->UIObjectsToWatch.push_back(go);

    // As a child of the doors it stays out of sight until they are shown.
    GameObject* innerObject = Picture(doors->transform(), "WardrobeInnerDoor", {0, 80}, {420, 560});
    Touchable(innerObject, Kind::Touch, false, "InnerDoor");
    auto* inner = innerObject->AddComponent<game::fitnesswithbubba::WardrobeDoorActor>();
    wardrobe->nextInteractible = innerObject->GetComponent<game::InteractibleObjectActor>();
    // Same order as the junk table: row 3 is Bone1 there and bone1 with bone1Ref here. A swapped
    // row would send a piece to another's landing point.
    Ref<Transform>* fields[][2] = {
        {&inner->can1, &inner->can1Ref},       {&inner->can2, &inner->can2Ref},
        {&inner->can3, &inner->can3Ref},       {&inner->bone1, &inner->bone1Ref},
        {&inner->bone2, &inner->bone2Ref},     {&inner->bone3, &inner->bone3Ref},
        {&inner->bone4, &inner->bone4Ref},     {&inner->waterBottle, &inner->waterBottleRef},
        {&inner->bigBucket, &inner->bigBucketRef}, {&inner->cokeCan1, &inner->cokeCan1Ref},
        {&inner->cokeCan2, &inner->cokeCan2Ref}, {&inner->cokeCan3, &inner->cokeCan3Ref},
    };
    for (int i = 0; i < 12; ++i) {
        *fields[i][0] = items[i];
        *fields[i][1] = lands[i];
    }

    GameObject* bubbaObject = Picture(root, "Bubba", {-390, -280}, {280, 460}, false);
    inner->bubbaHead1 = Picture(bubbaObject->transform(), "BubbaHead", {0, 170}, {160, 160}, false);
    inner->bubbaHead2 = Hidden(Picture(bubbaObject->transform(), "BubbaHeadBlushing", {0, 170}, {160, 160}, false));
    inner->cindy1 = Picture(root, "Cindy", {400, -260}, {200, 460}, false);
    inner->cindy2 = Hidden(Picture(root, "CindyArmsCrossed", {400, -260}, {220, 460}, false));
    inner->snackAudio = Source(a, "fitness20_snacks_falling");
    inner->bubbaShyAudio = Source(a, "fitness20_bubba_shy");
}

}  // namespace

void RegisterFitnessWithBubba20(SceneRegistry& registry) {
    registry.Register("FitnessWithBubba20", BuildFitnessWithBubba20);
    // The wait is needed because the inner door appears only after the first tap.
    content::RegisterSolution("FitnessWithBubba20", "tap Wardrobe\nwaitfor WardrobeInnerDoor\ntap WardrobeInnerDoor\n");
}

}  // namespace stories
