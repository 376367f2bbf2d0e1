// A lake: Bubba stands on the near shore on the left, the far shore is on the right, and three
// ripples in the water mark where stepping stones would go. Three starfish lie on the sand at
// the bottom.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NF11BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF11StarFishActor.h"
#include "stories/BubbaNeedsFriends/NFActorMoves.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Builds the lake level and hands its actors the objects they work on. Bubba comes first, because
// each starfish is given a pointer to him, and the three spots come before the starfish, which
// look them up by name. His two lists run side by side: entry i of starFishPoses is a landing and
// entry i of jumpPoses the apex on the way to it, the far shore being the fourth. A tap sends him
// jumping until the first spot without its starfish, where he sinks; with all three laid he
// crosses.
void BuildBubbaNeedsFriends11() {
    ActorScreen a = BeginActorLevel("BubbaNeedsFriends", 11, "nf11_lake", {"BubbaCrossed"});
    Transform* root = a.root;
    Picture(root, "Water", {0, -300}, {640, 520}, false);
    Picture(root, "NearShore", {-440, -300}, {200, 520}, false);
    Picture(root, "FarShore", {440, -300}, {200, 520}, false);

    GameObject* bubbaObject = Picture(root, "Bubba", {-430, -80}, {150, 260});
    Touchable(bubbaObject, Kind::Touch, true, "BubbaCrossed");
    auto* bubba = nf::AddActor<game::NF11BubbaActor>(bubbaObject, a);
    Transform* b = bubbaObject->transform();
    bubba->objectToMove = b;
    bubba->armBack = Picture(b, "BubbaArmBack", {-50, 20}, {40, 110}, false)->transform();
    bubba->backLeg = Picture(b, "BubbaBackLeg", {-30, -110}, {45, 90}, false)->transform();
    bubba->frontLeg = Picture(b, "BubbaFrontLeg", {30, -110}, {45, 90}, false)->transform();
    bubba->armFront = Picture(b, "BubbaArmFront", {50, 20}, {40, 110}, false)->transform();
    bubba->headSad = Picture(b, "BubbaHeadSad", {0, 110}, {110, 100}, false);
    // The three heads share one place, so two start hidden and the sad one shows until he sets
    // off.
    bubba->headStressed = Hidden(Picture(b, "BubbaHeadStressed", {0, 110}, {110, 100}, false));
    bubba->headHappy = Hidden(Picture(b, "BubbaHeadHappy", {0, 110}, {110, 100}, false));
    // The jump pose: arms up, legs tucked.
    bubba->armFrontRef = Point(b, "BubbaArmFrontRef", {50, 20}, 140.0f);
    bubba->armBackRef = Point(b, "BubbaArmBackRef", {-50, 20}, -140.0f);
    // The leg points differ from the legs in place as well as in turn: (30, -110) becomes (40,
    // -90), 20 up and 10 outwards. The arm points only turn.
    bubba->frontLegRef = Point(b, "BubbaFrontLegRef", {40, -90}, 35.0f);
    bubba->backLegRef = Point(b, "BubbaBackLegRef", {-40, -90}, -35.0f);
    bubba->jumpDuration = 0.5f;
    // With no starfish laid, the loss comes 0.5 + 0.3 + 1.0 = 1.8 s after the tap: take-off, drop,
    // sinking.
    bubba->drawnDuration1 = 0.3f;
    bubba->drawnDuration2 = 1.0f;

    const float spotX[] = {-210.0f, 0.0f, 210.0f};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        GameObject* spot = Picture(root, "StarSpot" + n, {spotX[i], -130}, {150, 50}, false);
        // Where a falling Bubba drops to, and where he sinks under the closing water.
        Point(spot->transform(), "StarSpotDrop" + n, {0, -80});
        Transform* sink = Point(spot->transform(), "StarSpotSink" + n, {0, -300});
        // The water hangs on the sink point, not on the spot, so its 120 counts from there: -130 -
        // 300 + 120 = -310 in the root's terms.
        nfl::Invisible(Picture(sink, "StarSpotWater" + n, {0, 120}, {200, 260}, false));
        bubba->starFishPoses.push_back(spot->transform());
        // Half the 210 between spots, so the apex lies midway: for the second spot 0 - 105 = -105,
        // between -210 and 0.
        bubba->jumpPoses.push_back(Point(root, "JumpApex" + n, {spotX[i] - 105, 160}));
    }
    // The landing has the height Bubba starts at, -80, so he stands on both shores alike.
    bubba->starFishPoses.push_back(Point(root, "FarShoreLanding", {430, -80}));
    bubba->jumpPoses.push_back(Point(root, "JumpApex4", {320, 160}));

    const Vector2 sand[] = {{-380, -700}, {-120, -760}, {140, -700}};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        GameObject* starObject = Picture(root, "StarFish" + n, sand[i], {130, 130});
        starObject->transform()->SetLocalEulerAngles({0, 0, 20.0f * static_cast<float>(i) - 15.0f});
        auto* drag = Touchable(starObject, Kind::DragAndDrop);
        // Find's result is used at once, so the spot's name here must match the one built above.
        drag->targetObject = root->Find("StarSpot" + n)->gameObject();
        drag->getBackToStartPoint = true;
        auto* star = nf::AddActor<game::NF11StarFishActor>(starObject, a);
        star->bubbaActor = bubba;
        star->refPos = drag->targetObject->transform();
        // Counts from 1 like the object names, while spot 1 is entry 0 of starFishPoses.
        star->starFishIndex = i + 1;
    }
}

}  // namespace

// The wait in the solution lets the last starfish settle before the tap, since one laid after he
// sets off no longer counts.
void RegisterBubbaNeedsFriends11(SceneRegistry& registry) {
    registry.Register("BubbaNeedsFriends11", BuildBubbaNeedsFriends11);
    content::RegisterSolution("BubbaNeedsFriends11",
                              "drag StarFish1 StarSpot1\ndrag StarFish2 StarSpot2\ndrag StarFish3 StarSpot3\n"
                              "wait 0.5\ntap Bubba\n");
}

}  // namespace stories
