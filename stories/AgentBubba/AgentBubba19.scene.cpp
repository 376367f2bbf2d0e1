// The control room: the evil computer on the right filling its bomb bar, the big Zorbel in front
// of it, a shelf with a ball above the guard on the left, Bubba at the bottom.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba19_BallActor.h"
#include "stories/AgentBubba/AgentBubba19_BigZorbelActor.h"
#include "stories/AgentBubba/AgentBubba19_BubbaActor.h"
#include "stories/AgentBubba/AgentBubba19_ComputerActor.h"
#include "stories/AgentBubba/AgentBubba19_GuardActor.h"
#include "stories/AgentBubba/AgentBubba19_PinActor.h"
#include "stories/AgentBubba/AgentBubba19_ShelfActor.h"
#include "stories/AgentBubba/AgentBubba19_Soda2Actor.h"
#include "stories/AgentBubba/AgentBubba19_SodaActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Builds the objects and wires the chain that solves the level: the tipped shelf drops the ball on
// the guard, his can lands and becomes the pinchable one, the pinch brings out the full can, and
// that can, given to Bubba, sets off the burp. An actor is created before the code that stores a
// pointer to it, which sets the order of the blocks.
void BuildAgentBubba19() {
    // The level's one task; the name must stay equal to the string BubbaActor passes to
    // CompleteTask, or the burp would not finish the level.
    ActorScreen a = BeginActorLevel(19, "agentbubba19_control_room", {"bombDiffused"});
    Transform* root = a.root;

    GameObject* computerObject = Picture(root, "Computer", {260, 420}, {480, 360}, false);
    auto* c = computerObject->AddComponent<game::AgentBubba19_ComputerActor>();
    c->bomb = Picture(computerObject->transform(), "BombIcon", {-160, 60}, {100, 100}, false);
    GameObject* bar = Group(computerObject->transform(), "BombBar", {40, -80}, {360, 50});
    // Eight segments at a pitch of 45 fill the 360 wide bar evenly about its centre: the first
    // sits at -157.5, the last at -157.5 + 315 = 157.5. They start hidden and the computer reveals
    // them in child order.
    for (int i = 0; i < 8; ++i)
        Hidden(Picture(bar->transform(), "BombBarSegment" + std::to_string(i), {-157.5f + 45.0f * i, 0}, {40, 40}, false));
    c->barChildContainer = bar->transform();
    c->brokenGlass = Hidden(Picture(computerObject->transform(), "ComputerBroken", {}, {480, 360}, false));
    c->levelActor = a.level;
    c->evilLaugh = Source(a, "agentbubba19_evil_laugh", 2.0f);
    c->boostSound = Source(a, "agentbubba19_bar_up");

    GameObject* zorbel = Picture(root, "BigZorbel", {260, 60}, {300, 320}, false);
    auto* z = zorbel->AddComponent<game::AgentBubba19_BigZorbelActor>();
    // The 200 degrees are part of the target: the Zorbel turns to this point's rotation while it
    // flies to its place.
    z->flyRef = Point(root, "BigZorbelFlyRef", {900, 500}, 200.0f);

    // The guard under the shelf, his can in hand.
    GameObject* guard = Picture(root, "Guard", {-300, 0}, {220, 440}, false);
    auto* g = guard->AddComponent<game::AgentBubba19_GuardActor>();
    g->fallRef = Point(root, "GuardFallRef", {-320, -200}, 90.0f);
    // The three faces share one spot and size, so swapping which one is shown reads as a change of
    // expression. They are children of the guard and fall with him.
    g->face1 = Picture(guard->transform(), "GuardFaceCalm", {0, 160}, {120, 100}, false);
    g->face2 = Hidden(Picture(guard->transform(), "GuardFaceHit", {0, 160}, {120, 100}, false));
    g->face3 = Hidden(Picture(guard->transform(), "GuardFaceOut", {0, 160}, {120, 100}, false));
    g->hand = Picture(guard->transform(), "GuardHand", {110, 20}, {60, 60}, false);
    // The can hangs on the root and not on the guard, so it can travel to its own landing point
    // while he falls.
    g->soda = Picture(root, "GuardSoda", {-190, 30}, {50, 80}, false)->transform();
    g->sodaRef = Point(root, "SodaLandRef", {-60, -380}, 90.0f);

    // The can on the floor: squashed, to be pinched back to full; the full can goes to Bubba.
    GameObject* bubba = Picture(root, "Bubba", {300, -560}, {280, 460}, false);
    auto* b = bubba->AddComponent<game::AgentBubba19_BubbaActor>();
    b->bubbaWindRef = Point(root, "BubbaBurpRef", {260, -520});
    b->head1 = Picture(bubba->transform(), "BubbaHead", {0, 190}, {180, 160}, false);
    b->head2 = Hidden(Picture(bubba->transform(), "BubbaHeadBurping", {0, 190}, {180, 160}, false));
    b->head3 = Hidden(Picture(bubba->transform(), "BubbaHeadBlowing", {0, 190}, {180, 160}, false));
    // Bubba's burp reaches both targets through these pointers, which is why the computer and the
    // Zorbel are built first.
    b->bigZorbelActor = z;
    b->computerActor = c;
    b->levelActor = a.level;
    b->burpSound = Source(a, "agentbubba19_burp");

    // Same place as the squashed can and SodaLandRef, so the three stages of the can replace one
    // another on the spot. It stays hidden and untouchable until SodaActor turns it on.
    GameObject* full = Hidden(Picture(root, "FullSoda", {-60, -380}, {90, 160}));
    auto* fullInput = Touchable(full, Kind::DragAndDrop, false);
    fullInput->targetObject = bubba;
    // The can starts at (-60, -380) and Bubba stands at (300, -560), about 402 apart, so it has to
    // be really dragged before it comes within 220.
    fullInput->targetPointAcceptableDistance = 220.0f;
    fullInput->getBackToStartPoint = true;
    auto* soda2 = full->AddComponent<game::AgentBubba19_Soda2Actor>();
    soda2->drinkRef = Point(root, "SodaDrinkRef", {200, -340}, 120.0f);
    soda2->lastRef = Point(root, "SodaEmptyRef", {480, -820}, 90.0f);
    soda2->sodaLiquid = Hidden(Picture(full->transform(), "SodaPouring", {0, 100}, {40, 80}, false));
    soda2->bubbaActor = b;

    GameObject* squashed = Hidden(Picture(root, "Soda", {-60, -380}, {240, 240}));
    auto* squashedInput = Touchable(squashed, Kind::Pinch, false);
    squashedInput->pinchMaxDistance = 400.0f;
    auto* soda = squashed->AddComponent<game::AgentBubba19_SodaActor>();
    soda->relatedLvlActor = a.level;
    // Just this inner picture is scaled by the pinch; the 240 by 240 parent that takes the input
    // keeps its size.
    soda->soda = Picture(squashed->transform(), "SodaSquashed", {}, {90, 160}, false)->transform();
    soda->soda->SetLocalScale({1.0f, 0.3f, 1.0f});
    soda->minSodaScaleRef = Point(root, "SodaSquashedScaleRef", {});
    // Must equal the starting scale of the inner picture above, or the can would jump in height at
    // the first pinch update. SodaActor copies both reference scales in its Start.
    soda->minSodaScaleRef->SetLocalScale({1.0f, 0.3f, 1.0f});
    soda->maxSodaScaleRef = Point(root, "SodaFullScaleRef", {});
    soda->soda2Actor = soda2;
    soda->slideUpSound = Source(a, "agentbubba19_can_pop");
    soda->snapThreshold = 0.7f;
    // Set here because the guard is built before the can he drops.
    g->sodaActor = soda;

    // The shelf with its pin and the ball, above the guard.
    GameObject* shelf = Picture(root, "Shelf", {-260, 460}, {380, 40});
    Touchable(shelf, Kind::Touch);
    auto* s = shelf->AddComponent<game::AgentBubba19_ShelfActor>();
    s->relatedLvlActor = a.level;
    GameObject* pin = Picture(root, "ShelfPin", {-100, 500}, {30, 60}, false);
    // The pin's actor has empty methods; the shelf moves the pin through the transform stored
    // below.
    pin->AddComponent<game::AgentBubba19_PinActor>();
    s->pin2 = pin->transform();
    s->pin2FallRef = Point(root, "ShelfPinFallRef", {-60, -420}, 90.0f);
    s->shelfRotateRef = Point(root, "ShelfTippedRef", {}, -25.0f);
    s->slideSound = Source(a, "agentbubba19_shelf_slide");
    GameObject* ball = Picture(root, "Ball", {-340, 520}, {90, 90}, false);
    // The actor sits on an empty group of its own and moves the ball picture through a reference.
    auto* bl = Group(root, "BallPath")->AddComponent<game::AgentBubba19_BallActor>();
    bl->ball = ball->transform();
    bl->ballFallRef1 = Point(root, "BallHitRef", {-300, 260});
    // The flash has to be the first child of BallHitRef: BallActor finds it by index 0, not by
    // name.
    Hidden(Picture(bl->ballFallRef1.get(), "BallHitFlash", {}, {160, 160}, false));
    bl->ballFallRef2 = Point(root, "BallBounceRef", {-520, 80});
    bl->ballFallRef3 = Point(root, "BallRestRef", {-460, -800});
    bl->guardActor = g;
    s->ballActor = bl;
}

}  // namespace

// Scene and solution are registered under the same name. The script finds its objects by the names
// given above, so renaming Shelf, Soda, FullSoda or Bubba means changing the script too.
void RegisterAgentBubba19(SceneRegistry& registry) {
    registry.Register("AgentBubba19", BuildAgentBubba19);
    // The squashed can shows once the guard's can has landed; the full one once it is pinched.
    content::RegisterSolution("AgentBubba19", "tap Shelf\nwaitfor Soda\npinch Soda 100 500 0.5\nwaitfor FullSoda\n"
                                              "drag FullSoda Bubba\n");
}

}  // namespace stories
