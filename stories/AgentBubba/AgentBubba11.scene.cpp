// A warehouse aisle: Bubba peeks from behind a crate on the left with a banana on the crate; a
// guard with a bat patrols on the right, between Bubba and the way out.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba11_BananaActor.h"
#include "stories/AgentBubba/AgentBubba11_BananaTrashActor.h"
#include "stories/AgentBubba/AgentBubba11_BubbaActor.h"
#include "stories/AgentBubba/AgentBubba11_GuardActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Creates the pictures and the empty reference points, then adds the actors and fills in their
// references by hand. The level has one task, runAway, which stays open until Bubba has finished
// his run.
void BuildAgentBubba11() {
    ActorScreen a = BeginActorLevel(11, "agentbubba11_warehouse", {"runAway"});
    Transform* root = a.root;
    Picture(root, "Crate", {-300, -250}, {360, 300}, false);
    Picture(root, "ExitSign", {420, -120}, {200, 90}, false);
    GameObject* peelPlace = Picture(root, "PeelPlace", {40, -720}, {160, 100}, false);

    // The guard on the right, his bat in hand; its first child is the hit's flash.
    GameObject* guard = Group(root, "Guard", {340, -460}, {260, 520});
    GameObject* guardBody = Picture(guard->transform(), "GuardBody", {}, {260, 520}, false);
    GameObject* arm = Picture(guardBody->transform(), "GuardArm", {-100, 60}, {60, 200}, false);
    GameObject* bat = Picture(arm->transform(), "GuardBat", {0, -130}, {60, 260}, false);
    Hidden(Picture(bat->transform(), "BatHitEffect", {0, -120}, {200, 200}, false));
    auto* g = guard->AddComponent<game::AgentBubba11_GuardActor>();
    g->levelActor = a.level;
    g->fallRef = Point(root, "GuardFallRef", {60, -640}, 90.0f);
    g->hitRef = Point(root, "GuardHitRef", {60, -460});
    // The guard's charge takes this 1 s; with the peel in place he then falls instead of hitting
    // Bubba.
    g->catchDuration = 1.0f;
    g->arm = arm->transform();
    // GuardBody sits at the group's origin, so this point under the guard coincides with the arm's
    // own place at {-100, 60}. Between the two arm points only the angle differs, 80 against 0
    // degrees.
    g->armHitRef = Point(guard->transform(), "GuardArmHitRef", {-100, 60}, 80.0f);
    g->armNormalRef = Point(guard->transform(), "GuardArmNormalRef", {-100, 60});
    g->bat = bat->transform();
    // The landing point hangs on the root, so the guard's charge and fall do not carry it along.
    g->batFallRef = Point(root, "BatFallRef", {220, -820}, 0.0f);
    g->face1 = Picture(guardBody->transform(), "GuardFaceAngry", {0, 190}, {130, 110}, false);
    g->face2 = Hidden(Picture(guardBody->transform(), "GuardFaceDizzy", {0, 190}, {130, 110}, false));
    g->detectSound = Source(a, "agentbubba11_detect");
    g->hitSound = Source(a, "agentbubba11_bat_hit");
    g->fallSound = Source(a, "agentbubba11_slip");

    // Bubba behind the crate, his arm ready for the banana.
    GameObject* bubba = Picture(root, "Bubba", {-340, -520}, {300, 540});
    // Bubba can be tapped from the start, so the player may send him off too early and lose.
    Touchable(bubba, Kind::Touch);
    auto* b = bubba->AddComponent<game::AgentBubba11_BubbaActor>();
    b->levelActor = a.level;
    b->guardActor = g;
    // The guard and Bubba refer to each other, and this half can be set only once Bubba's actor
    // exists.
    g->bubbaActor = b;
    GameObject* head = Picture(bubba->transform(), "BubbaHead", {0, 190}, {180, 160}, false);
    b->head1 = head;
    b->headDead = Hidden(Picture(bubba->transform(), "BubbaHeadKnockedOut", {0, 190}, {180, 160}, false));
    // Both faces hang under BubbaHead, while the knocked-out head is its sibling, so hiding
    // BubbaHead takes the current face with it.
    b->faceSerious = Picture(head->transform(), "BubbaFaceSerious", {}, {140, 100}, false);
    b->faceEating = Hidden(Picture(head->transform(), "BubbaFaceEating", {}, {140, 100}, false));
    GameObject* bubbaArm = Picture(bubba->transform(), "BubbaArm", {110, 40}, {60, 200}, false);
    b->armBanana = bubbaArm->transform();
    b->armEatRef = Point(bubba->transform(), "BubbaArmEatRef", {110, 40}, 140.0f);
    b->armNormalRef = Point(bubba->transform(), "BubbaArmNormalRef", {110, 40});
    // As a child of the arm, the banana follows it up to the mouth.
    b->bananaToEat = Hidden(Picture(bubbaArm->transform(), "BananaInHand", {0, -110}, {90, 120}, false))->transform();
    // The run goes from x -340 through -60 and 300 to 760. Its legs take 0.6, 1 and 1 s, so the
    // task is done about 2.6 s after the first step.
    b->bubbaRunRef1 = Point(root, "BubbaRunRef1", {-60, -560});
    b->bubbaRunRef2 = Point(root, "BubbaRunRef2", {300, -600});
    b->bubbaRunRef3 = Point(root, "BubbaRunRef3", {760, -600});
    b->runDuration1 = 0.6f;
    b->runDuration2 = 1.0f;
    b->runDuration3 = 1.0f;
    b->bubbaFallRef = Point(root, "BubbaFallRef", {-200, -760}, 90.0f);
    // The two tiptoe points matter for their angles, 6 and -6 degrees; they lie at the root's
    // origin, away from the running path.
    b->bubbaRunRotate1 = Point(root, "BubbaTiptoeLeft", {}, 6.0f);
    b->bubbaRunRotate2 = Point(root, "BubbaTiptoeRight", {}, -6.0f);
    b->eatSound = Source(a, "agentbubba11_eat");
    b->tipToe = Source(a, "agentbubba11_tiptoe", 3.0f);

    // The banana on the crate (its first child is its picture), and the peel it leaves.
    GameObject* banana = Picture(root, "Banana", {-240, -70}, {150, 110});
    Picture(banana->transform(), "BananaOnCrate", {}, {150, 110}, false);
    Touchable(banana, Kind::Touch);
    banana->AddComponent<game::AgentBubba11_BananaActor>()->bubbaActor = b;
    b->banana = banana;

    GameObject* peel = Hidden(Picture(root, "BananaPeel", {-230, -480}, {150, 110}));
    // The peel starts hidden and not interactable; it can be picked up once Bubba has finished
    // eating.
    auto* peelInput = Touchable(peel, Kind::DragAndTouch, false);
    peelInput->targetObject = peelPlace;
    // The peel starts 270 across and 240 up from its place, about 361 away, so it has to be
    // dragged before it comes within 150.
    peelInput->targetPointAcceptableDistance = 150.0f;
    peelInput->getBackToStartPoint = true;
    auto* trash = peel->AddComponent<game::AgentBubba11_BananaTrashActor>();
    trash->bananaTrashTarget = peelPlace->transform();
    trash->guardActor = g;
    b->bananaTrash = peel->transform();
}

}  // namespace

// The script has to wait for the peel, which shows up between 0.75 and 0.95 s after the tap on the
// banana. Bubba comes last, because tapping him before the peel has settled loses the level.
void RegisterAgentBubba11(SceneRegistry& registry) {
    registry.Register("AgentBubba11", BuildAgentBubba11);
    // The peel is taken on the way and has slid into place before the finger lifts.
    content::RegisterSolution("AgentBubba11", "tap Banana\nwaitfor BananaPeel\ndrag BananaPeel PeelPlace 0.8\ntap Bubba\n");
}

}  // namespace stories
