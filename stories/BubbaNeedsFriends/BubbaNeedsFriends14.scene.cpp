// Dinner: Bubba sits behind the table, a can of drink stands on its left end and a piece of
// chicken lies on a plate on its right end.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NF14ChickenMeatActor.h"
#include "stories/BubbaNeedsFriends/NF14CokeAnchor.h"
#include "stories/BubbaNeedsFriends/NFActorMoves.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Lays out the dinner screen and wires its three actors to each other and to the reference points
// they are given. The can and the chicken are draggable, each tied to one of the two tasks
// declared at the start, so those strings must match. Bubba comes first because the chicken needs
// his eye and his actor; his link back to the chicken has to wait until it exists.
void BuildBubbaNeedsFriends14() {
    ActorScreen a = BeginActorLevel("BubbaNeedsFriends", 14, "nf14_dinner", {"CokePoured", "BubbaPoked"});
    Transform* root = a.root;

    GameObject* bubbaObject = Picture(root, "Bubba", {0, 230}, {260, 360}, false);
    auto* bubba = bubbaObject->AddComponent<game::NF14BubbaActor>();
    Transform* b = bubbaObject->transform();
    bubba->head1 = Picture(b, "BubbaHeadCalm", {0, 190}, {170, 150}, false);
    // The three heads share one place and size, so a change of face means showing one and hiding
    // the one before it.
    bubba->head2 = Hidden(Picture(b, "BubbaHeadPoked", {0, 190}, {170, 150}, false));
    bubba->head3 = Hidden(Picture(b, "BubbaHeadSad", {0, 190}, {170, 150}, false));
    GameObject* eye = Picture(b, "BubbaEye", {35, 200}, {40, 30}, false);
    bubba->backArm = Picture(b, "BubbaBackArm", {-120, 40}, {60, 190}, false)->transform();
    bubba->frontArm = Picture(b, "BubbaFrontArm", {120, 40}, {60, 190}, false)->transform();
    // The four arm points share a default position and differ in their turn: 160 and 130 degrees
    // in front, mirrored as -160 and -130 behind.
    bubba->frontArmRef = Point(b, "BubbaRubRef1", {}, 160.0f);
    bubba->frontArmRef2 = Point(b, "BubbaRubRef2", {}, 130.0f);
    bubba->backArmRef = Point(b, "BubbaBackRubRef1", {}, -160.0f);
    bubba->backArmRef2 = Point(b, "BubbaBackRubRef2", {}, -130.0f);
    bubba->armMoveFrequency = 0.12f;

    Picture(root, "Table", {0, -120}, {1000, 120}, false);

    GameObject* cokeObject = Picture(root, "Coke", {-380, -10}, {90, 160});
    auto* cokeDrag = Touchable(cokeObject, Kind::DragAndDrop, true, "CokePoured");
    cokeDrag->targetObject = Picture(root, "CokePourSpot", {-330, -520}, {200, 120}, false);
    cokeDrag->getBackToStartPoint = true;
    // The can starts about 512 units from the spot (50 across, 510 down), well outside this
    // distance.
    cokeDrag->targetPointAcceptableDistance = 150.0f;
    auto* coke = nf::AddActor<game::NF14CokeAnchor>(cokeObject, a);
    coke->cokeRef = Point(root, "CokePourRef", {-300, -520}, 110.0f);
    GameObject* puddle = Picture(root, "CokePuddle", {-300, -700}, {300, 80}, false);
    puddle->transform()->SetLocalScale({0.1f, 0.1f, 1.0f});
    coke->cokeOnTheFloor = puddle->transform();

    GameObject* chickenObject = Picture(root, "ChickenMeat", {360, -30}, {150, 100});
    auto* chickenDrag = Touchable(chickenObject, Kind::DragAndDrop, true, "BubbaPoked");
    // The eye is Bubba's child, so the drop target moves with him.
    chickenDrag->targetObject = eye;
    chickenDrag->getBackToStartPoint = true;
    chickenDrag->targetPointAcceptableDistance = 130.0f;
    auto* chicken = nf::AddActor<game::NF14ChickenMeatActor>(chickenObject, a);
    chicken->bubbaActor = bubba;
    chicken->chickenFallRef = Point(root, "ChickenFallRef", {250, -700}, 40.0f);
    bubba->chickenMeatActor = chicken;
}

}  // namespace

void RegisterBubbaNeedsFriends14(SceneRegistry& registry) {
    registry.Register("BubbaNeedsFriends14", BuildBubbaNeedsFriends14);
    // The steps find objects by name, so renaming one in the builder means changing it here too.
    content::RegisterSolution("BubbaNeedsFriends14", "drag Coke CokePourSpot\ndrag ChickenMeat BubbaEye\n");
}

}  // namespace stories
