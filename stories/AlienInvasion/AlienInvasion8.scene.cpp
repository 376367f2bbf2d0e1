// A garden party: Mary sits on her chair, Cindy watches from the hedge, and the guest in the
// middle wears a rubber mask over his head. Lifted off, it shows the alien, who opens his mouth
// wide.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion8_AlienActor.h"
#include "stories/AlienInvasion/AlienInvasion8_ChairActor.h"
#include "stories/AlienInvasion/AlienInvasion8_FakeHadActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Figures that change are built as pairs in one place, one of them hidden, so that a swap looks
// like a change of pose. The chair's actor is made early and gets its links piece by piece as Mary
// and the alien come into being.
void BuildAlienInvasion8() {
    ActorScreen a = BeginActorLevel("AlienInvasion", 8, "alien8_garden_party", {"ChairStuck"});
    Transform* root = a.root;

    GameObject* cindy = Picture(root, "Cindy", {-360, 420}, {220, 420}, false);
    std::vector<Ref<GameObject>> cindyFaces = Looks(cindy->transform(), {"CindyFace1", "CindyFace2"}, {0, 150}, {120, 120});

    // The chair stands under Mary until she jumps up.
    GameObject* chairObject = Picture(root, "Chair", {-300, -560}, {240, 300});
    // ChairStuck is also the task given to BeginActorLevel, so the two names must stay the same.
    auto* chairInput = Touchable(chairObject, Kind::DragAndDrop, false, "ChairStuck");
    chairInput->getBackToStartPoint = true;
    auto* chair = chairObject->AddComponent<game::AlienInvasion8_ChairActor>();
    GameObject* marySitting = Picture(root, "MaryAndChair1", {-300, -440}, {220, 380}, false);
    // Mary's two faces hang on this standing figure, so neither can be seen while she sits. The
    // mask's actor gets both figures, the chair's actor the faces.
    GameObject* maryStanding = Hidden(Picture(root, "MaryAndChair2", {-400, -300}, {200, 460}, false));
    std::vector<Ref<GameObject>> maryFaces =
        Looks(maryStanding->transform(), {"MaryFace1", "MaryFace2"}, {0, 170}, {120, 120});
    chair->maryFace1 = maryFaces[0];
    chair->maryFace2 = maryFaces[1];

    // The guest: the disguised figure, and the alien it really is.
    GameObject* joe = Picture(root, "Joe", {150, -150}, {300, 600}, false);
    GameObject* head = Picture(joe->transform(), "DisguisedHead", {0, 400}, {200, 220}, false);
    // Both heads belong to Joe and share one place, so hiding Joe hides whichever is shown. The
    // full alien is a separate object at Joe's own position, (150, -150).
    GameObject* alienHead = Hidden(Picture(joe->transform(), "AlienHead", {0, 400}, {200, 220}, false));
    GameObject* alienObject = Hidden(Picture(root, "Alien", {150, -150}, {320, 600}, false));
    Transform* al = alienObject->transform();
    std::vector<Ref<GameObject>> alienLooks = Looks(al, {"AlienNormal", "AlienShocked"}, {0, 400}, {220, 240});
    std::vector<Ref<GameObject>> alienEyes = Looks(al, {"AlienEye1", "AlienEye2"}, {0, 450}, {160, 60});
    auto* alien = alienObject->AddComponent<game::AlienInvasion8_AlienActor>();
    // Each arm group is a pivot: its two looks are children, so turning the group carries along
    // whichever look is shown.
    alien->armRight = Group(al, "ArmRight", {150, 150}, {40, 40})->transform();
    alien->armLeft = Group(al, "ArmLeft", {-150, 150}, {40, 40})->transform();
    std::vector<Ref<GameObject>> armsR = Looks(alien->armRight.get(), {"ArmR1", "ArmR2"}, {40, 80}, {60, 200});
    std::vector<Ref<GameObject>> armsL = Looks(alien->armLeft.get(), {"ArmL1", "ArmL2"}, {-40, 80}, {60, 200});
    // Left and right mirror each other, with x at 150 and -150 and the last value at -40 and 40.
    // Change them in pairs.
    alien->armRightRef = Point(al, "ArmRightRef", {150, 150}, -40);
    alien->armLeftRef = Point(al, "ArmLeftRef", {-150, 150}, 40);
    alien->arm1Frequency = 0.4f;
    alien->arm2Frequency = 0.5f;
    Transform* inMouth = Point(al, "ChairInMouthRef", {0, 330});
    // The drop target could not be set along with the rest of the chair's input, since the point
    // belongs to the alien. The chair's chairInMouthRef is the same point, at (150, 180) in the
    // root's terms: -150 + 330 for y.
    chairInput->targetObject = inMouth->gameObject();
    chair->chairInMouthRef = inMouth;
    // A second point in the mouth, 20 units below the first.
    chair->chairInMouth2 = Point(al, "ChairInMouth2", {0, 310});
    // In each pair from here on, index 0 is the first look and index 1 the one that replaces it,
    // so the order of names passed to Looks matters.
    chair->alienNormal = alienLooks[0];
    chair->alienShocked = alienLooks[1];
    chair->alienEye1 = alienEyes[0];
    chair->alienEye2 = alienEyes[1];
    chair->armR1 = armsR[0];
    chair->armR2 = armsR[1];
    chair->armL1 = armsL[0];
    chair->armL2 = armsL[1];
    chair->huhSound = Source(a, "alien8_huh");

    // The mask: a clear touch area over the head, with the lifted mask drawn in it.
    GameObject* maskObject = Picture(root, "Mask", {150, 250}, {240, 260});
    maskObject->GetComponent<Image>()->SetColor({1, 1, 1, 0});
    Touchable(maskObject, Kind::Slide);
    auto* mask = maskObject->AddComponent<game::AlienInvasion8_FakeHadActor>();
    mask->relatedLevelTaskOfficer = a.tasks;
    // As a child of the touch area, the lifted mask moves along with it. It starts hidden because
    // DisguisedHead is what shows until then.
    mask->fakeHead = Hidden(Picture(maskObject->transform(), "FakeHead", {}, {220, 240}, false));
    mask->head = head;
    mask->alienHead = alienHead;
    mask->alien = alienObject;
    mask->joe = joe;
    mask->maryAndChair1 = marySitting;
    mask->maryAndChair2 = maryStanding;
    mask->cindyFace1 = cindyFaces[0];
    mask->cindyFace2 = cindyFaces[1];
    // The threshold is 200 above the mask's starting y of 250, and the target point 70 higher
    // still.
    mask->fakeHeadYTreshold = Point(root, "FakeHeadYTreshold", {150, 450});
    mask->fakeHeadTargetPoint = Point(root, "FakeHeadTargetPoint", {150, 520});
    mask->fakeHatFloor = Hidden(Picture(root, "FakeHatFloor", {400, -820}, {220, 120}, false))->transform();
    mask->chairRef = Point(root, "ChairRef", {-120, -700}, -15);
    mask->slideCoefficient = 1.0f;
    // The mask's actor gets the chair's actor, so the chair has to be built before it.
    mask->chairActor = chair;
    mask->maskOutSound = Source(a, "alien8_mask_out");
    mask->alienAppearSound = Source(a, "alien8_alien_appear");
    // Used by name in the solution script and by no actor here. At y 720 it lies 470 above the
    // start, well past both the threshold at 450 and the target at 520.
    Point(root, "MaskLifted", {150, 720});
}

}  // namespace

void RegisterAlienInvasion8(SceneRegistry& registry) {
    registry.Register("AlienInvasion8", BuildAlienInvasion8);
    // The chair slides free once the alien shows; it takes the drag from then on.
    content::RegisterSolution("AlienInvasion8",
                              "drag Mask MaskLifted 0.5\nwaitfor Alien\nwhile AlienInvasion8\ndrag Chair ChairInMouthRef\n"
                              "wait 0.2\nend\n");
}

}  // namespace stories
