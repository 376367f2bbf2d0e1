// A back alley: a brute comes slowly from the right at Smith and Joe, who tremble against the
// wall on the left; a rose lies in a flower pot at the bottom.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho8_BruteActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho8_JoeActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho8_RoseActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho8_SmithActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Builds the people before the brute and the brute before the rose, since each later one is given
// pointers to those before it. The task list is empty, so the win comes straight from the brute's
// TriggerWin.
void BuildSmithJoeVWho8() {
    ActorScreen a = BeginActorLevel("SmithJoeVWho", 8, "sjv8_alley", {});
    Transform* root = a.root;

    GameObject* smithObject = Group(root, "Smith", {-390, -180}, {220, 440});
    auto* smith = smithObject->AddComponent<game::SmithJoeVWho8_SmithActor>();
    smith->smith1 = Picture(smithObject->transform(), "Smith1", {}, {220, 440}, false);
    // The fallen picture is wide and low, 440 by 140, and sits 160 below the centre of the group;
    // it waits hidden until Die swaps it in.
    smith->smith2 = Hidden(Picture(smithObject->transform(), "Smith2", {0, -160}, {440, 140}, false));
    GameObject* joeObject = Group(root, "Joe", {-160, -180}, {220, 440});
    auto* joe = joeObject->AddComponent<game::SmithJoeVWho8_JoeActor>();
    joe->joe1 = Picture(joeObject->transform(), "Joe1", {}, {220, 440}, false);
    joe->joe2 = Hidden(Picture(joeObject->transform(), "Joe2", {0, -160}, {440, 140}, false));

    // The brute: fists up, an arm for the rose, and the arm that holds it.
    GameObject* bruteObject = Group(root, "Brute", {420, -130}, {340, 560});
    auto* brute = bruteObject->AddComponent<game::SmithJoeVWho8_BruteActor>();
    Transform* b = bruteObject->transform();
    // The body goes in first and stays shown; faces and arms are separate pictures, so that the
    // brute can change them without touching it.
    Picture(b, "BruteBody", {}, {300, 540}, false);
    brute->face1 = Picture(b, "BruteFace1", {0, 200}, {150, 140}, false);
    brute->face2 = Hidden(Picture(b, "BruteFace2", {0, 200}, {150, 140}, false));
    brute->arm1 = Picture(b, "BruteArm1", {-150, 40}, {70, 220}, false);
    brute->arm2 = Picture(b, "BruteArm2", {-110, 20}, {70, 220}, false);
    brute->roseArm = Hidden(Picture(b, "BruteRoseArm", {-160, 60}, {180, 70}, false));
    brute->arm3 = Hidden(Picture(b, "BruteArm3", {-130, 90}, {90, 200}, false));
    // This is the brute's own rose, shown when he falls in love; the one the player drags is a
    // separate object that is hidden on delivery.
    brute->rose = Hidden(Picture(b, "BruteRose", {-150, 190}, {70, 120}, false));
    // Both points lie at the same place and differ in angle, 40 and -70; Strike hands them to the
    // blow along with the two arms.
    brute->armRef1 = Point(root, "BruteArmRef1", {0, 0}, 40);
    brute->armRef2 = Point(root, "BruteArmRef2", {0, 0}, -70);
    // At the brute's own height, so he walks level from x 420 to 20: 400 units in 6 s, about 67 a
    // second. That walk is all the time there is for bringing the rose.
    brute->bruteHitRef = Point(root, "BruteHitRef", {20, -130});
    brute->smithActor = smith;
    brute->joeActor = joe;
    brute->levelActor = a.level;
    brute->startSound = Source(a, "sjv8_brute");
    brute->romanticSound = Source(a, "sjv8_romantic");

    Picture(root, "FlowerPot", {200, -700}, {200, 140}, false);
    GameObject* roseObject = Picture(root, "Rose", {200, -600}, {80, 160});
    auto* roseTouch = Touchable(roseObject, Kind::DragAndDrop);
    // The target is the walking brute himself, not a fixed point, so the place to drop the rose
    // moves left with him.
    roseTouch->targetObject = bruteObject;
    roseTouch->targetPointAcceptableDistance = 200.0f;
    roseTouch->getBackToStartPoint = true;
    roseObject->AddComponent<game::SmithJoeVWho8_RoseActor>()->bruteActor = brute;
}

}  // namespace

void RegisterSmithJoeVWho8(SceneRegistry& registry) {
    registry.Register("SmithJoeVWho8", BuildSmithJoeVWho8);
    // The drag has to end before the 6 s walk does, or the brute is already striking and the rose
    // is refused.
    content::RegisterSolution("SmithJoeVWho8", "drag Rose Brute\n");
}

}  // namespace stories
