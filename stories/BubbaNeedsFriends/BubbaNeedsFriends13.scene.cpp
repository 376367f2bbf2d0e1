// A dance party: a TV with three coloured circles hangs over the dance floor, Bubba dances in the
// middle between two dancers, music notes drift about, and two buttons at the bottom raise his
// left and his right arm.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NF13ArmControlActor.h"
#include "stories/BubbaNeedsFriends/NF13BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF13TVActor.h"
#include "stories/BubbaNeedsFriends/NFActorMoves.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Builds the dance party around the TV, which calls for an arm three times and decides the level.
// The TV holds Bubba, its circles and the dancers, and both arm buttons hold the TV and Bubba, so
// they are built in that order. A press of the called arm within its window keeps the party going.
// The other arm, a press before the first call or no press at all loses, and then the dancers turn
// sad and Bubba stops jumping.
void BuildBubbaNeedsFriends13() {
    ActorScreen a = BeginActorLevel("BubbaNeedsFriends", 13, "nf13_party", {"DanceDone"});
    Transform* root = a.root;

    GameObject* bubbaObject = Picture(root, "Bubba", {0, -230}, {200, 320}, false);
    auto* bubba = bubbaObject->AddComponent<game::NF13BubbaActor>();
    Transform* b = bubbaObject->transform();
    bubba->leftArm = Picture(b, "BubbaLeftArm", {-110, 40}, {50, 170}, false)->transform();
    bubba->rightArm = Picture(b, "BubbaRightArm", {110, 40}, {50, 170}, false)->transform();
    bubba->leftArmRef = Point(b, "BubbaLeftArmUpRef", {-110, 40}, -150.0f);
    Transform* rightUp = Point(b, "BubbaRightArmUpRef", {110, 40}, 150.0f);
    // The right arm is stretched as well as turned when raised: its 170 becomes 170 * 1.2 = 204.
    // The stretch is undone at the next call.
    rightUp->SetLocalScale({1.0f, 1.2f, 1.0f});
    bubba->rightArmRef = rightUp;
    bubba->headHappy = Picture(b, "BubbaHeadHappy", {0, 200}, {150, 130}, false);
    // Has to start hidden, since the solution takes its appearance as the sign of a call.
    bubba->headStressed = Hidden(Picture(b, "BubbaHeadStressed", {0, 200}, {150, 130}, false));
    // A child of the root, not of Bubba, so it stays put while he jumps the 60 from -230 up to it.
    bubba->bubbaJumpRef = Point(root, "BubbaJumpRef", {0, -170});
    bubba->jumpFrequency = 0.3f;

    GameObject* tvObject = Picture(root, "TV", {0, 420}, {560, 320});
    auto* tvTouch = Touchable(tvObject, Kind::Touch, false, "DanceDone");
    auto* tv = nf::AddActor<game::NF13TVActor>(tvObject, a);
    // The TV's own start binds nothing: it reports through the object set here.
    tv->relatedInteractableActor = tvTouch;
    tv->bubbaActor = bubba;
    for (int i = 0; i < 3; ++i) {
        GameObject* circle = Picture(tvObject->transform(), "TVCircle" + std::to_string(i + 1),
                                     {-170.0f + 170.0f * static_cast<float>(i), 0}, {130, 130}, false);
        // The order counts: at a call the first circle takes the colour and the other two follow.
        // They begin red, yellow and blue.
        tv->tVCircles.push_back(circle->GetComponent<Image>());
    }
    const float dancerX[] = {-380.0f, 380.0f};
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        // The group carries both faces, so the dance moves them together and a loss only swaps
        // which one shows.
        GameObject* dancer = Group(root, "Dancer" + n, {dancerX[i], -260}, {180, 300});
        Picture(dancer->transform(), "Dancer" + n + "Happy", {}, {180, 300}, false);
        Hidden(Picture(dancer->transform(), "Dancer" + n + "Sad", {}, {180, 300}, false));
        auto* human = dancer->AddComponent<game::NF13HumanActor>();
        // 50 above the dancer's place, -260 to -210, and outside the group so that the dance does
        // not move it.
        human->ref1 = Point(root, "Dancer" + n + "Ref", {dancerX[i], -210});
        human->danceFrequency = 0.35f;
        tv->humanList.push_back(dancer->transform());
    }
    const Vector2 notes[] = {{-330, 120}, {330, 160}};
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        auto* note = Picture(root, "MusicNote" + n, notes[i], {70, 90}, false)->AddComponent<game::NF13MusicNoteActor>();
        note->ref1 = Point(root, "MusicNote" + n + "Ref", {notes[i].x, notes[i].y + 80});
        note->moveFrequency = 0.6f;
    }

    for (bool left : {true, false}) {
        GameObject* button = Picture(root, left ? "LeftArmButton" : "RightArmButton", {left ? -260.0f : 260.0f, -720},
                                     {260, 200});
        // The buttons are given no task name; DanceDone belongs to the TV alone, so a right press
        // by itself passes nothing.
        Touchable(button, Kind::Touch);
        auto* arm = nf::AddActor<game::NF13ArmControlActor>(button, a);
        arm->tvActor = tv;
        arm->bubbaActor = bubba;
        // The flag and the button's name come from the same value, so the left button at x -260
        // raises the left arm.
        arm->leftArm = left;
    }
}

}  // namespace

// The solution's right, left, right follows the TV's calls, at about 1.2, 3.4 and 5.6 s. The level
// is won only at the last check, 2.2 s after the third call.
void RegisterBubbaNeedsFriends13(SceneRegistry& registry) {
    registry.Register("BubbaNeedsFriends13", BuildBubbaNeedsFriends13);
    // Each call makes Bubba stressed; the arm the TV's colour calls for makes him happy again.
    content::RegisterSolution("BubbaNeedsFriends13",
                              "waitfor BubbaHeadStressed\ntap RightArmButton\nwaitfor BubbaHeadStressed\n"
                              "tap LeftArmButton\nwaitfor BubbaHeadStressed\ntap RightArmButton\n");
}

}  // namespace stories
