// Arya and Ned under a raised cage in a cave; Brant stands at the cage's lever on the right, and
// Arya's sword lies on the ground. He drops the cage, tears off the lever's handle and walks off;
// the sword set into the lever works it again.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon9_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon9_BrantActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon9_CageActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon9_LeverActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon9_NedActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon9_SwordActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Builds the whole scene and links its actors by pointer. The order follows the links: the cage
// needs Arya and Ned, the lever needs the cage, the sword needs the lever, and Brant needs the
// sword, cage and lever. Links that point the other way, from the lever to the sword's transform
// and from the cage to Brant, are filled in after the later object exists.
void BuildQuestForZorbelDragon9() {
    ActorScreen a = BeginActorLevel("QuestForZorbelDragon", 9, "quest9_cave", {"SavedFromCage"});
    Transform* root = a.root;

    GameObject* aryaObject = Group(root, "Arya", {-340, -300}, {200, 420});
    auto* arya = aryaObject->AddComponent<game::QuestForZorbelDragon9_AryaActor>();
    arya->levelActor = a.level;
    // Both pictures of Arya lie at the same spot in her group and the happy one starts hidden, so
    // a change of mood is a swap of which one is shown.
    arya->normal = Picture(aryaObject->transform(), "AryaNormal", {}, {200, 420}, false);
    arya->happy = Hidden(Picture(aryaObject->transform(), "AryaHappy", {}, {200, 420}, false));
    // The first jump point equals Arya's own position and the second is 80 units higher, from -300
    // to -220. If Arya is moved, both points have to move with her.
    arya->jumpRef1 = Point(root, "AryaJumpRef1", {-340, -300});
    arya->jumpRef2 = Point(root, "AryaJumpRef2", {-340, -220});
    arya->wohoSound = Source(a, "quest9_woho");

    GameObject* nedObject = Picture(root, "Ned", {-100, -320}, {200, 400}, false);
    auto* ned = nedObject->AddComponent<game::QuestForZorbelDragon9_NedActor>();
    ned->mouth1 = Picture(nedObject->transform(), "NedMouth1", {0, 120}, {60, 24}, false);
    ned->mouth2 = Hidden(Picture(nedObject->transform(), "NedMouth2", {0, 120}, {60, 30}, false));

    // The cage hangs over them, drawn over them when it comes down.
    GameObject* cageObject = Picture(root, "Cage", {-220, 420}, {600, 620}, false);
    auto* cage = cageObject->AddComponent<game::QuestForZorbelDragon9_CageActor>();
    cage->levelActor = a.level;
    // Both points share the cage's x, so the way between them is straight up and down, 650 units
    // from -250 to 400.
    cage->bottomRef = Point(root, "CageBottomRef", {-220, -250});
    cage->topRef = Point(root, "CageTopRef", {-220, 400});
    cage->aryaActor = arya;
    cage->nedActor = ned;
    cage->cageCloseSound = Source(a, "quest9_cage_close");
    cage->cageRiseSound = Source(a, "quest9_cage_rise");

    // The lever on the right: its handle, and the stump that is left when the handle is torn off.
    GameObject* leverObject = Picture(root, "Lever", {300, -420}, {200, 300});
    Touchable(leverObject, Kind::Touch, false);
    Transform* l = leverObject->transform();
    auto* lever = leverObject->AddComponent<game::QuestForZorbelDragon9_LeverActor>();
    lever->levelActor = a.level;
    lever->handle = Picture(l, "LeverHandle", {0, 150}, {40, 220}, false)->transform();
    // It shares the handle's position and differs only in its last argument, as do the two handle
    // points made for Brant below.
    lever->handleRef1 = Point(l, "LeverHandleRef1", {0, 150}, -30);
    GameObject* stump = Hidden(Picture(l, "LeverStump", {0, 150}, {40, 70}, false));
    lever->brokenHandle = stump;
    // Both of these are children of the stump, so they stay out of sight until the stump is shown.
    // The sword handle is also hidden itself, so showing the stump brings up the bare one alone.
    lever->normalHandle = Picture(stump->transform(), "LeverStumpBare", {}, {40, 70}, false)->transform();
    lever->swordHandle = Hidden(Picture(stump->transform(), "LeverSwordHandle", {0, 110}, {50, 260}, false))->transform();
    lever->swordHandleRef = Point(l, "LeverSwordHandleRef", {0, 150}, -45);
    lever->cageActor = cage;
    lever->stickSwordSound = Source(a, "quest9_stick_sword");
    // The seat is a bare point that serves as the sword's drop target. Its height of 260 matches
    // the sword handle drawn in the stump, 150 for the stump plus 110 inside it, and also
    // SwordLeverRef below. Change one and the sword will no longer line up with the others.
    Transform* seat = Point(l, "LeverSeat", {0, 260});

    GameObject* swordObject = Picture(root, "Sword", {-250, -800}, {300, 70});
    auto* swordTouch = Touchable(swordObject, Kind::DragAndDrop, false);
    swordTouch->targetObject = seat->gameObject();
    swordTouch->targetPointAcceptableDistance = 150.0f;
    swordTouch->getBackToStartPoint = true;
    auto* sword = swordObject->AddComponent<game::QuestForZorbelDragon9_SwordActor>();
    sword->leverRef = Point(l, "SwordLeverRef", {0, 260}, 90);
    sword->leverActor = lever;
    // Set here and not with the lever's other fields, because the sword object is created after
    // the lever.
    lever->swordVisual = swordObject->transform();

    // Brant, drawn at half size so that a negative scale turns him round.
    GameObject* brantObject = Picture(root, "Brant", {430, -200}, {440, 880}, false);
    Transform* b = brantObject->transform();
    // The scale also applies to Brant's children, so their sizes and offsets are given at double:
    // the head at 330 ends up 165 above his centre.
    b->SetLocalScale({0.5f, 0.5f, 0.5f});
    auto* brant = brantObject->AddComponent<game::QuestForZorbelDragon9_BrantActor>();
    brant->levelActor = a.level;
    brant->swordActor = sword;
    brant->head1 = Picture(b, "BrantHead1", {0, 330}, {200, 200}, false);
    brant->head2 = Hidden(Picture(b, "BrantHead2", {0, 330}, {200, 200}, false));
    brant->armTop = Picture(b, "BrantArmTop", {-180, 120}, {80, 260}, false)->transform();
    brant->armBottom = Picture(b, "BrantArmBottom", {-150, -40}, {80, 260}, false)->transform();
    // The arm points hang from the root and not from Brant, so they are given in scene units, and
    // neither his half scale nor his walk moves them.
    brant->armTopOpenRef = Point(root, "BrantArmTopOpenRef", {320, -110}, 60);
    brant->armBottomOpenRef = Point(root, "BrantArmBottomOpenRef", {330, -190}, 70);
    brant->armTopBreakRef = Point(root, "BrantArmTopBreakRef", {350, -80});
    // Hidden at the start; the registered solution waits for this object by name before it touches
    // the sword.
    brant->brokenHandle = Hidden(Picture(b, "BrantBrokenHandle", {-260, 180}, {80, 300}, false));
    // This is the lever's own handle transform, not a copy, so Brant and the lever act on the same
    // object. The two points below are therefore children of the lever, like the handle itself.
    brant->handle = lever->handle;
    brant->handleRef1 = Point(l, "BrantHandleRef1", {0, 150}, -40);
    brant->handleRef2 = Point(l, "BrantHandleRef2", {0, 150}, -20);
    // Both walk points sit exactly at Brant's position and differ only in their last argument, 6
    // and -6. The walk target keeps his height and lies 330 units further right, from 430 to 760.
    brant->walkRef1 = Point(root, "BrantWalkRef1", {430, -200}, 6);
    brant->walkRef2 = Point(root, "BrantWalkRef2", {430, -200}, -6);
    brant->walkTarget = Point(root, "BrantWalkTarget", {760, -200});
    brant->cageActor = cage;
    brant->leverActor = lever;
    brant->leverBreakSound = Source(a, "quest9_lever_break");
    brant->laughSound = Source(a, "quest9_laugh");
    // Closes the circle between cage and Brant: the cage had to exist before him, so its pointer
    // to him can only be set now.
    cage->brantActor = brant;
}

}  // namespace

// The scene is registered as a builder function under the same name that the solution uses. The
// script refers to objects by the names given in the builder, BrantBrokenHandle, Sword, LeverSeat
// and Lever, so renaming one there means changing it here too.
void RegisterQuestForZorbelDragon9(SceneRegistry& registry) {
    registry.Register("QuestForZorbelDragon9", BuildQuestForZorbelDragon9);
    // The sword can be taken once Brant has the handle in his hand.
    content::RegisterSolution("QuestForZorbelDragon9",
                              "waitfor BrantBrokenHandle\nwhile QuestForZorbelDragon9\ndrag Sword LeverSeat\n"
                              "tap Lever\nwait 0.3\nend\n");
}

}  // namespace stories
