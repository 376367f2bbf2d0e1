// A meadow path: Bubba on the left, Emily on the right, and further left, half behind the edge
// of the screen, a goat. A rock sits in a hollow under the path between the goat and Emily.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NF18BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF18GoatActor.h"
#include "stories/BubbaNeedsFriends/NF18RockActor.h"
#include "stories/BubbaNeedsFriends/NFActorMoves.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Builds the meadow level, in which dropping Bubba at Emily's side sets off the goat and the
// raised rock must stop it. Objects are made in the order their pointers are needed: Emily's heads
// and the rock before Bubba, who is handed them, and the goat last, since it takes the rects of
// the rock and Bubba. The link from Bubba back to the goat closes the circle at the end.
void BuildBubbaNeedsFriends18() {
    ActorScreen a = BeginActorLevel("BubbaNeedsFriends", 18, "nf18_meadow", {"GoatStopped"});
    Transform* root = a.root;
    Picture(root, "Path", {0, -330}, {1080, 120}, false);
    Picture(root, "Hollow", {-130, -560}, {200, 200}, false);

    GameObject* emilyObject = Picture(root, "Emily", {380, -250}, {160, 300}, false);
    emilyObject->AddComponent<game::NF18EmilyActor>();
    GameObject* emilyHead1 = Picture(emilyObject->transform(), "EmilyHeadWaiting", {0, 110}, {110, 100}, false);
    GameObject* emilyHead2 = Hidden(Picture(emilyObject->transform(), "EmilyHeadHappy", {0, 110}, {110, 100}, false));

    GameObject* rockObject = Picture(root, "Rock", {-130, -560}, {140, 140});
    Touchable(rockObject, Kind::Slide, false);
    auto* rock = nf::AddActor<game::NF18RockActor>(rockObject, a);
    rock->slideCoefficient = 1.0f;
    // The rock's upper stop, 260 px above its hollow. Raised, the 140 px rock spans y -370 to -230
    // and overlaps the goat's band of -325 to -175; in the hollow its top edge is at -490, well
    // below the goat.
    rock->rockTopPoint = Point(root, "RockTop", {-130, -300});

    GameObject* bubbaObject = Picture(root, "Bubba", {-300, -250}, {150, 300});
    auto* drag = Touchable(bubbaObject, Kind::DragAndDrop, true, "GoatStopped");
    drag->targetObject = Picture(root, "EmilySide", {220, -250}, {120, 260}, false);
    drag->getBackToStartPoint = true;
    // Bubba starts 520 px from EmilySide, so he has to be carried at least 370 px before a drop
    // counts.
    drag->targetPointAcceptableDistance = 150.0f;
    auto* bubba = nf::AddActor<game::NF18BubbaActor>(bubbaObject, a);
    Transform* b = bubbaObject->transform();
    bubba->backArm = Picture(b, "BubbaBackArm", {-70, 20}, {40, 130}, false)->transform();
    bubba->frontArm = Picture(b, "BubbaFrontArm", {70, 20}, {40, 130}, false)->transform();
    bubba->head1 = Picture(b, "BubbaHeadShy", {0, 110}, {120, 100}, false);
    bubba->head2 = Hidden(Picture(b, "BubbaHeadAtEmily", {0, 110}, {120, 100}, false));
    bubba->head3 = Hidden(Picture(b, "BubbaHeadHit", {0, 110}, {120, 100}, false));
    bubba->emilyHead1 = emilyHead1;
    bubba->emilyHead2 = emilyHead2;
    // Where the throw ends, with Bubba turned by -90 degrees; the next point gives the height he
    // reaches on the way, and the two after it hold only arm angles.
    bubba->gotHitRef = Point(root, "BubbaThrownRef", {430, -620}, -90.0f);
    bubba->gotHitYRef = Point(root, "BubbaThrowHeight", {0, 250});
    bubba->frontArmRef = Point(root, "BubbaThrownFrontArm", {}, 150.0f);
    bubba->backArmRef = Point(root, "BubbaThrownBackArm", {}, -150.0f);
    bubba->hitFlyDuration = 0.8f;
    bubba->rockActor = rock;

    GameObject* goatObject = Picture(root, "Goat", {-610, -250}, {200, 150}, false);
    auto* goat = nf::AddActor<game::NF18GoatActor>(goatObject, a);
    // The end lies beyond Emily, so the charge runs through both the rock's place and Bubba's. The
    // goat's front starts at x -510 and meets the rock's left edge at -200 after 310 of the 1310
    // px; with the slow start of the in-circ easing that takes about 1.03 of the 1.6 s, which is
    // the time left to raise the rock.
    goat->targetRef = Point(root, "GoatChargeEnd", {700, -250});
    goat->chaseDuration = 1.6f;
    goat->goat = goatObject->rectTransform();
    goat->rock = rockObject->rectTransform();
    goat->bubba = bubbaObject->rectTransform();
    goat->crashedGoat = Hidden(Picture(root, "GoatStunned", {-260, -250}, {200, 150}, false));
    goat->bubbaActor = bubba;
    // Set last because the goat actor does not exist while Bubba is being set up.
    bubba->goatActor = goat;
}

}  // namespace

// The script waits for BubbaHeadAtEmily because the rock does not move earlier. Its slide aims at
// y -260, 40 px past the top point, and the rock stops at -300.
void RegisterBubbaNeedsFriends18(SceneRegistry& registry) {
    registry.Register("BubbaNeedsFriends18", BuildBubbaNeedsFriends18);
    // The goat charges the moment Bubba is at Emily's side; the rock goes up into its way.
    content::RegisterSolution("BubbaNeedsFriends18", "drag Bubba EmilySide\nwaitfor BubbaHeadAtEmily\ndrag Rock " +
                                                         ScreenPoint({-130, -260}) + " 0.3\n");
}

}  // namespace stories
