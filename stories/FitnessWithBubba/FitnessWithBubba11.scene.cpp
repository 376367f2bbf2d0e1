// The boxing ring: a sandbag hangs from the beam in the middle, Bubba stands on the left in his
// gloves, Cindy waits in the bottom right corner and a glue bottle stands on the floor on the left.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/BoxerBubbaActor.h"
#include "stories/FitnessWithBubba/CindyBoxerActor.h"
#include "stories/FitnessWithBubba/GlueActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Builds the ring and links three actors: Bubba's holds Cindy's, Cindy's holds the touch input of
// the glue, and the glue's holds the puddle and the stains on Cindy. All three can be touched from
// the start, so the order of play comes from elsewhere. The glue has no target within reach until
// Cindy holds the bag, and a punch at a bag without glue loses the level. Bubba is built before
// Cindy, so his references to her are filled in after she exists.
void BuildFitnessWithBubba11() {
    ActorScreen a = BeginActorLevel("FitnessWithBubba", 11, "fitness11_boxing_ring", {"Cindy", "Glue", "Bubba"});
    Transform* root = a.root;

    // The bag turns about its hook on the beam.
    GameObject* bag = Group(root, "SandBag", {150, 620}, {40, 40});
    Picture(bag->transform(), "SandBagChain", {0, -50}, {16, 100}, false);
    // Centred 330 below the hook and 460 tall, the body starts at -100, just where the chain ends.
    // Both hang under the group, so turning the group swings them as one.
    GameObject* bagBody = Picture(bag->transform(), "SandBagBody", {0, -330}, {180, 460}, false);
    GameObject* puddle = Hidden(Picture(root, "GluePuddle", {170, 360}, {130, 70}, false));

    // Bubba falls about his heels; each arm turns about its shoulder.
    GameObject* bubbaPivot = Group(root, "BubbaFallAnchor", {-250, -300}, {40, 40});
    // Raised by 260, half his height, Bubba has his bottom edge on the pivot, and turning the
    // pivot tips him over his heels.
    GameObject* bubbaObject = Picture(bubbaPivot->transform(), "Bubba", {0, 260}, {300, 520});
    Touchable(bubbaObject, Kind::Touch, true, "Bubba");
    auto* bubba = bubbaObject->AddComponent<game::fitnesswithbubba::BoxerBubbaActor>();
    Transform* b = bubbaObject->transform();
    // The arm is shifted by 100, half its length, so its inner end lies on the shoulder and a turn
    // of the group swings the whole arm. The other arm does the same with 90 of 180, and its 220
    // degrees mirror the -40 here (180 + 40).
    GameObject* punchArm = Group(b, "BubbaPunchArm", {120, 110}, {20, 20});
    punchArm->transform()->SetEulerAngles({0, 0, -40});
    bubba->armFront1 = Picture(punchArm->transform(), "BubbaArmFront", {100, 0}, {200, 70}, false);
    GameObject* otherArm = Group(b, "BubbaOtherArm", {-120, 110}, {20, 20});
    otherArm->transform()->SetEulerAngles({0, 0, 220});
    bubba->armBack1 = Picture(otherArm->transform(), "BubbaArmBack", {90, 0}, {180, 70}, false);
    bubba->armFront2 = Hidden(Picture(b, "BubbaArmFrontUp", {130, 230}, {70, 200}, false));
    bubba->armBack2 = Hidden(Picture(b, "BubbaArmBackUp", {-130, 230}, {70, 200}, false));
    bubba->bubbaPunchArm = punchArm->transform();
    bubba->bubbaOtherArm = otherArm->transform();
    bubba->sandBox = bag->transform();
    bubba->bubbaFallAnchor = bubbaPivot->transform();
    // The flash sits at x = 50, next to the left edge of the bag, which is at 150 - 90 = 60.
    bubba->hitEffect = Hidden(Picture(root, "PunchHitEffect", {50, 150}, {120, 120}, false));
    bubba->head1 = Picture(b, "BubbaHead", {0, 200}, {170, 170}, false);
    bubba->head2 = Hidden(Picture(b, "BubbaHeadDizzy", {0, 200}, {170, 170}, false));
    bubba->head3 = Hidden(Picture(b, "BubbaHeadHappy", {0, 200}, {170, 170}, false));
    // The low point is where Bubba already stands, -300 + 260 = -40, and the high one is 80 above
    // it. They hang under the root so that they stay put while he jumps.
    bubba->bubbaJumpRef1 = Point(root, "BubbaJumpLowRef", {-250, -40});
    bubba->bubbaJumpRef2 = Point(root, "BubbaJumpHighRef", {-250, 40});
    bubba->punchAudio = Source(a, "fitness11_punch");
    bubba->bubbaDizzyAudio = Source(a, "fitness11_bubba_dizzy");
    bubba->bubbaHappyAudio = Source(a, "fitness11_bubba_happy");

    // Cindy: dropped on the bag she holds it from its right, about the pivot she falls with.
    Transform* cindyAnchor = Point(root, "CindyFallAnchor", {330, 80});
    GameObject* cindyObject = Picture(root, "Cindy", {360, -600}, {200, 400});
    auto* cindyTouch = Touchable(cindyObject, Kind::DragAndDrop, true, "Cindy");
    // The target is the body and not the SandBag group, whose own place is up at the hook, 330
    // above the middle of the body.
    cindyTouch->targetObject = bagBody;
    cindyTouch->getBackToStartPoint = true;
    auto* cindy = cindyObject->AddComponent<game::fitnesswithbubba::CindyBoxerActor>();
    Transform* c = cindyObject->transform();
    cindy->cindyFallAnchor = cindyAnchor;
    cindy->cindyRealArm = Picture(c, "CindyArm", {-80, 40}, {50, 160}, false)->transform();
    cindy->cinyRealOtherArm = Picture(c, "CindyOtherArm", {80, 40}, {50, 160}, false)->transform();
    // The arm is placed on her right because she is mirrored while she holds the bag. From the
    // anchor at x = 330 it then reaches 110 to the left, to 220, across the bag's right edge at
    // 240.
    cindy->cindyFakeArm = Hidden(Picture(c, "CindyHoldingArm", {110, 80}, {160, 50}, false))->transform();
    cindy->arm1Fake = Hidden(Picture(c, "CindyArmFalling", {-80, 60}, {50, 160}, false))->transform();
    cindy->arm2Fake = Hidden(Picture(c, "CindyOtherArmFalling", {80, 60}, {50, 160}, false))->transform();
    cindy->arm3FakeVictory = Hidden(Picture(c, "CindyArmCheering", {-80, 150}, {50, 160}, false))->transform();
    GameObject* cindyHead = Picture(c, "CindyHead", {0, 150}, {130, 130}, false);
    cindy->cindyHead = cindyHead->transform();
    cindy->cindyHead2Victory = Hidden(Picture(c, "CindyHeadCheering", {0, 150}, {130, 130}, false))->transform();
    // Mouths and eyebrows are children of the head, so they lean with it and disappear when it is
    // swapped for another head.
    cindy->cindyMouth = Picture(cindyHead->transform(), "CindyMouth", {0, -30}, {50, 20}, false)->transform();
    cindy->cindyStruggleMouth = Hidden(Picture(cindyHead->transform(), "CindyMouthStruggle", {0, -30}, {50, 30}, false))->transform();
    cindy->cindyEyeBrow = Picture(cindyHead->transform(), "CindyEyeBrow", {0, 30}, {80, 14}, false)->transform();
    cindy->cindyStruggleEyeBrow = Hidden(Picture(cindyHead->transform(), "CindyEyeBrowStruggle", {0, 30}, {80, 20}, false))->transform();
    cindy->cindyBackLeg = Picture(c, "CindyBackLeg", {40, -150}, {50, 120}, false)->transform();
    // Unmoved, her head would be at (330, 230) once she is on the anchor; this point brings it 40
    // closer to the bag, 20 higher and turned by 20 degrees.
    cindy->headSandBagPos = Point(root, "CindyHeadOnBagRef", {290, 250}, 20.0f);
    cindy->glueTargetPos = Point(root, "GlueTargetPos", {190, 380});
    bubba->cindyActor = cindy;
    bubba->cindyHead = cindyHead;
    bubba->cindyHeadFrontive = Hidden(Picture(c, "CindyHeadFront", {0, 150}, {130, 130}, false));
    bubba->cindyJumpRef1 = Point(root, "CindyJumpLowRef", {330, 80});
    bubba->cindyJumpRef2 = Point(root, "CindyJumpHighRef", {330, 160});

    // The glue has nowhere to go until Cindy holds the bag: its first place is off the ring.
    GameObject* glueObject = Picture(root, "Glue", {-380, -700}, {110, 170});
    auto* glueTouch = Touchable(glueObject, Kind::DragAndDrop, true, "Glue");
    glueTouch->targetObject = Point(root, "GlueFirstTarget", {0, -2600})->gameObject();
    glueTouch->getBackToStartPoint = true;
    auto* glue = glueObject->AddComponent<game::fitnesswithbubba::GlueActor>();
    glue->gluePuddle = puddle;
    glue->cindyGlueDirt1 = Hidden(Picture(c, "CindyGlueDirt1", {-60, 60}, {50, 40}, false));
    glue->cindyGlueDirt2 = Hidden(Picture(c, "CindyGlueDirt2", {30, -40}, {60, 40}, false));
    // This repeats the starting place of the bottle, which is put back here after use, so the two
    // positions have to be changed together.
    glue->glueAnchor = Point(root, "GlueShelfRef", {-380, -700});
    glue->glueAudio = Source(a, "fitness11_glue");
    // Through this link Cindy gives the glue its real target, GlueTargetPos, once she holds the
    // bag. Without it the target would stay far below the ring and the bottle would keep coming
    // back.
    cindy->glueInteractionActor = glueTouch;
}

}  // namespace

void RegisterFitnessWithBubba11(SceneRegistry& registry) {
    registry.Register("FitnessWithBubba11", BuildFitnessWithBubba11);
    // The first wait is needed because the glue has its new target only from the moment the
    // holding arm shows. One tap is enough at the end, since the three punches follow from it by
    // themselves.
    content::RegisterSolution("FitnessWithBubba11", "drag Cindy SandBagBody\nwaitfor CindyHoldingArm\n"
                                                    "drag Glue GlueTargetPos\nwaitfor GluePuddle\ntap Bubba\n");
}

}  // namespace stories
