// The kitchen wall: a clock above the fridge, a calendar with the diet's last three days still
// open, Bubba with a marker waiting to cross them off and Cindy by the fridge.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/ClockActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Lays out the clock, calendar, Bubba and Cindy, then hands every changeable part to a single
// ClockActor on the clock. The pictures are built first because the actor is filled with pointers
// to them.
void BuildFitnessWithBubba8() {
    ActorScreen a = BeginActorLevel("FitnessWithBubba", 8, "fwb8_kitchen", {"CountDays"});
    Transform* root = a.root;

    GameObject* clock = Picture(root, "Clock", {260, 460}, {280, 280});
    // The touch target is the clock itself, the same object that later receives the ClockActor.
    // Its name repeats the one task given to BeginActorLevel, so the two strings have to stay
    // equal.
    Touchable(clock, Kind::Touch, true, "CountDays");
    // Both hands are children of the clock with a zero offset, so they share its origin and move
    // along with it.
    GameObject* minutes = Picture(clock->transform(), "Minutes", {}, {16, 220}, false);
    GameObject* hours = Picture(clock->transform(), "Hours", {}, {22, 150}, false);

    GameObject* calendar = Picture(root, "Calendar", {-250, 360}, {400, 440}, false);
    std::vector<Ref<GameObject>> crosses;
    std::vector<Ref<GameObject>> circles;
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        // Cells are relative to the calendar and 120 units apart: x is -120, 0 and 120 for days 1,
        // 2 and 3.
        const Vector2 cell{-120.0f + 120 * i, -40};
        crosses.push_back(Hidden(Picture(calendar->transform(), "Day" + n + "Cross", cell, {100, 100}, false)));
        // Only days 1 and 2 get a circle, so this list is one shorter than the crosses and index 2
        // is valid only in the cross list.
        if (i < 2) circles.push_back(Hidden(Picture(calendar->transform(), "Day" + n + "Circle", cell, {110, 110}, false)));
    }

    GameObject* bubba = Picture(root, "Bubba", {-220, -300}, {420, 720}, false);
    GameObject* arm = Picture(bubba->transform(), "BubbaArm", {150, 120}, {80, 260}, false);
    arm->transform()->SetLocalEulerAngles({0, 0, -20});
    // The pen hangs from the arm, so it takes on the arm's -20 degree tilt and any later rotation.
    // It starts hidden, like the crosses and circles.
    GameObject* pen = Hidden(Picture(arm->transform(), "Pen", {0, 130}, {30, 100}, false));
    // Each Looks result is read by index further down, so the order of names here decides which
    // picture lands in which actor field; swapping two names would swap the expressions without
    // any compile error.
    auto mouths = Looks(bubba->transform(), {"MouthSmile", "MouthLiked", "MouthSad"}, {0, 230}, {100, 40});
    auto brows = Looks(bubba->transform(), {"EyeBrowStraight", "EyeBrowHill"}, {0, 320}, {160, 30});
    auto eyes = Looks(bubba->transform(), {"BubbaEye1", "BubbaEye2", "BubbaEye3"}, {0, 290}, {150, 40});

    Picture(root, "Fridge", {330, -240}, {320, 700}, false);
    GameObject* cindy = Picture(root, "Cindy", {200, -320}, {250, 540}, false);
    auto cindyMouths = Looks(cindy->transform(), {"CindyMouth", "CindyMouthSad", "CindyHappyMouth"}, {0, 170}, {70, 30});
    auto cindyEyes = Looks(cindy->transform(), {"CindyEye1", "CindyEye2"}, {0, 200}, {110, 30});

    auto* actor = clock->AddComponent<game::fitnesswithbubba::ClockActor>();
    // The actor gets the level's task officer directly, which the garment pieces of the scales
    // scene do not.
    actor->relatedLevelTaskOfficer = a.tasks;
    actor->calenderDaysList = crosses;
    actor->calenderDaysOList = circles;
    actor->bubbaArm = arm;
    actor->pen = pen;
    actor->minutes = minutes;
    actor->hours = hours;
    actor->mouthSmile = mouths[0];
    actor->mouthLiked = mouths[1];
    actor->mouthSad = mouths[2];
    actor->eyeBrowStraight = brows[0];
    actor->eyeBrowHill = brows[1];
    actor->bubbaEye1 = eyes[0];
    actor->bubbaEye2 = eyes[1];
    actor->bubbaEye3 = eyes[2];
    actor->cindyMouth = cindyMouths[0];
    actor->cindyMouthSad = cindyMouths[1];
    // Index 2 is the happy mouth and index 1 the sad one, following the order in Cindy's list, not
    // Bubba's, where the middle entry is MouthLiked.
    actor->cindyHappyMouth = cindyMouths[2];
    actor->cindyEye1 = cindyEyes[0];
    actor->cindyEye2 = cindyEyes[1];
    actor->clockAudio = Source(a, "fwb8_clock", 1.1f);
    actor->markerAudio = Source(a, "fwb8_marker", 0.6f);
    actor->bubbaSadAudio = Source(a, "fwb8_bubba_sad", 0.8f);
}

}  // namespace

void RegisterFitnessWithBubba8(SceneRegistry& registry) {
    // The same scene name keys the builder, the solution and the loop condition inside the
    // solution text, so a rename has to change all three.
    registry.Register("FitnessWithBubba8", BuildFitnessWithBubba8);
    // The clock takes the next touch once Bubba has crossed the day off.
    content::RegisterSolution("FitnessWithBubba8", "while FitnessWithBubba8\ntap Clock\nwait 0.3\nend\n");
}

}  // namespace stories
