// In front of the agents' building: its door at the bottom right with two agents before it, a
// window high up on the right, a ladder leaning against the wall under the window. Bubba waits on
// the left; a tube of glue lies at the bottom.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NF12BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF12GlueActor.h"
#include "stories/BubbaNeedsFriends/NFActorMoves.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Builds the building front and wires up Bubba and the glue tube, which meet at the ladder: it is
// the tube's target, one of Bubba's two targets, the parent of the glue marks and the thing that
// topples. Dropped on the door, Bubba is refused and walks home to try again. Dropped on the
// ladder, he climbs through the five points into the window if both marks are on, and otherwise
// falls with it after two steps. Bubba is built before the glue, which keeps a pointer to him.
void BuildBubbaNeedsFriends12() {
    ActorScreen a = BeginActorLevel("BubbaNeedsFriends", 12, "nf12_building", {"BubbaInside"});
    Transform* root = a.root;
    Picture(root, "Building", {330, -100}, {420, 1000}, false);
    GameObject* window = Picture(root, "Window", {330, 250}, {220, 200}, false);
    // Bubba becomes a child of this group from the third climbing point on; it has the window's
    // own size and centre.
    GameObject* mask = Group(window->transform(), "WindowMask", {}, {220, 200});
    GameObject* door = Picture(root, "BuildingDoor", {330, -480}, {200, 300}, false);

    GameObject* agents = Group(root, "Agents", {330, -470}, {260, 300});
    agents->AddComponent<game::NF12BodyGuardActor>();
    GameObject* agentsAtRest = Picture(agents->transform(), "AgentsAtRest", {}, {260, 300}, false);
    GameObject* agentsTurning = Hidden(Picture(agents->transform(), "AgentsTurningAway", {}, {260, 300}, false));

    GameObject* ladder = Picture(root, "Ladder", {60, -180}, {120, 700}, false);
    ladder->transform()->SetLocalEulerAngles({0, 0, -8.0f});

    GameObject* bubbaObject = Picture(root, "Bubba", {-380, -560}, {250, 430});
    // The negative x mirrors him. He walks home from the door with x positive and must end at -0.6
    // again.
    bubbaObject->transform()->SetLocalScale({-0.6f, 0.6f, 1.0f});
    auto* drag = Touchable(bubbaObject, Kind::DragAndDrop, true, "BubbaInside");
    // The order matters: the nearest target wins, and at equal distance the first listed, so a
    // drop exactly halfway goes to the door.
    drag->multipleTargetObjects = {door, ladder};
    drag->getBackToStartPoint = true;
    drag->targetPointAcceptableDistance = 160.0f;
    auto* bubba = nf::AddActor<game::NF12BubbaActor>(bubbaObject, a);
    Transform* b = bubbaObject->transform();
    bubba->backArm = Picture(b, "BubbaBackArm", {-80, 40}, {60, 180}, false)->transform();
    bubba->backLeg = Picture(b, "BubbaBackLeg", {-50, -180}, {70, 150}, false)->transform();
    bubba->frontLeg = Picture(b, "BubbaFrontLeg", {50, -180}, {70, 150}, false)->transform();
    bubba->frontArm = Picture(b, "BubbaFrontArm", {80, 40}, {60, 180}, false)->transform();
    Picture(b, "BubbaHead", {0, 180}, {180, 160}, false);
    bubba->agent1 = agentsAtRest;
    bubba->agent2 = agentsTurning;
    // Points 1 to 3 keep the ladder's -8 degree lean. Points 4 and 5 are upright and lie within
    // the window, which spans x 220 to 440 and y 150 to 350.
    bubba->bubbaRef1 = Point(root, "BubbaClimbRef1", {40, -420}, -8.0f);
    bubba->bubbaRef2 = Point(root, "BubbaClimbRef2", {60, -200}, -8.0f);
    bubba->bubbaRef3 = Point(root, "BubbaClimbRef3", {90, 40}, -8.0f);
    bubba->bubbaRef4 = Point(root, "BubbaClimbRef4", {280, 250}, 0.0f);
    bubba->bubbaRef5 = Point(root, "BubbaClimbRef5", {380, 240}, 0.0f);
    // Equal steps of 0.4 s. On a ladder that is not glued the loss comes after two of them and the
    // topple: 0.4 + 0.4 + 0.8 = 1.6 s.
    for (float* d : {&bubba->ref1TravelDuration, &bubba->ref2TravelDuration, &bubba->ref3TravelDuration,
                     &bubba->ref4TravelDuration, &bubba->ref5TravelDuration})
        *d = 0.4f;
    bubba->mask = mask->transform();
    bubba->ladder = ladder->transform();
    bubba->ladderRef = Point(root, "LadderFallRef", {-120, -560}, 82.0f);
    Transform* fall = Point(root, "BubbaFallRef", {-200, -700}, 90.0f);
    bubba->bubbaFallRef = fall;
    // The arms only turn towards these two points, so their place is left at zero.
    bubba->frontArmRef = Point(root, "BubbaFallFrontArmRef", {0, 0}, 150.0f);
    bubba->backArmRef = Point(root, "BubbaFallBackArmRef", {0, 0}, 30.0f);
    // The leg points are children of the fall point and share its 90 degree turn, because each leg
    // is laid on its point and made its child.
    bubba->frontLegRef = Point(fall, "BubbaFallFrontLegRef", {60, -40}, 20.0f);
    bubba->backLegRef = Point(fall, "BubbaFallBackLegRef", {60, 40}, -20.0f);
    // The topple is the longest part of the fall, and the loss waits for its end.
    bubba->ladderFallDuration = 0.8f;
    bubba->bubbaFallDuration = 0.6f;
    bubba->bubbaFallPosingDuration = 0.3f;

    GameObject* glueObject = Picture(root, "GlueTube", {-300, -820}, {160, 60});
    auto* glueDrag = Touchable(glueObject, Kind::DragAndDrop);
    glueDrag->targetObject = ladder;
    glueDrag->getBackToStartPoint = true;
    glueDrag->targetPointAcceptableDistance = 200.0f;
    auto* glue = nf::AddActor<game::NF12GlueActor>(glueObject, a);
    glue->glueDrop = Hidden(Picture(glueObject->transform(), "GlueDrop", {90, -20}, {30, 30}, false));
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        const float x = i == 0 ? -35.0f : 35.0f;
        // The marks are children of the ladder, so they lean and move with it; y -330 is 20 above
        // its lower end, at -350.
        glue->gluePoints.push_back(Hidden(Picture(ladder->transform(), "LadderGlueMark" + n, {x, -330}, {40, 24}, false)));
        // These points belong to the root, so their numbers can't be compared directly with the
        // marks'. Entry i of both lists goes with the same mark.
        glue->gluePointRefs.push_back(Point(root, "GluePointRef" + n, {x + 8.0f, -470}, -40.0f));
    }
    glue->glueRef2 = Point(root, "GlueRestRef", {-200, -820});
    glue->zzz = Picture(root, "AgentsZzz", {420, -280}, {90, 70}, false)->transform();
    // The same place as the picture's own, so the drift starts without a jump.
    glue->zzzRef1 = Point(root, "ZzzRef1", {420, -280});
    glue->zzzRef2 = Point(root, "ZzzRef2", {480, -160});
    glue->bubbaActor = bubba;
}

}  // namespace

// The solution waits for the second mark because the ladder holds only from then on; starting the
// glue is not enough.
void RegisterBubbaNeedsFriends12(SceneRegistry& registry) {
    registry.Register("BubbaNeedsFriends12", BuildBubbaNeedsFriends12);
    content::RegisterSolution("BubbaNeedsFriends12",
                              "drag GlueTube Ladder\nwaitfor LadderGlueMark2\nwait 0.1\ndrag Bubba Ladder\n");
}

}  // namespace stories
