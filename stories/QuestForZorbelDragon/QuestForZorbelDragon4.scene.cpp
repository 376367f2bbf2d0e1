// Two cliffs with a gap between them: the dragon on the left edge, Arya waiting on the right. A
// cloud drifts high above; pulled into the gap it gives the dragon something to bounce off.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon4_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon4_CloudActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon4_DragonActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Builds Arya and the cloud before the dragon, because the dragon's actor is handed pointers to
// both at the end.
void BuildQuestForZorbelDragon4() {
    // The one task listed here has the same code as the dragon's touch object below, so completing
    // that object clears the level's list. The two strings must stay equal.
    ActorScreen a = BeginActorLevel("QuestForZorbelDragon", 4, "quest4_cliffs", {"dragonCrossed"});
    Transform* root = a.root;
    Picture(root, "CliffLeft", {-360, -700}, {360, 760}, false);
    Picture(root, "CliffRight", {360, -700}, {360, 760}, false);

    GameObject* aryaObject = Picture(root, "Arya", {380, -130}, {220, 420}, false);
    auto* arya = aryaObject->AddComponent<game::QuestForZorbelDragon4_AryaActor>();
    Transform* face = aryaObject->transform();
    arya->mouth1 = Picture(face, "AryaMouth1", {0, 130}, {60, 26}, false);
    // The second picture of each pair starts hidden; GetHappy() swaps the pairs when the dragon
    // has landed.
    arya->mouth2 = Hidden(Picture(face, "AryaMouth2", {0, 130}, {60, 26}, false));
    arya->eyeBrow1 = Picture(face, "AryaEyeBrow1", {0, 190}, {100, 20}, false);
    arya->eyeBrow2 = Hidden(Picture(face, "AryaEyeBrow2", {0, 196}, {100, 20}, false));
    arya->eye1 = Picture(face, "AryaEye1", {0, 165}, {90, 24}, false);
    arya->eye2 = Hidden(Picture(face, "AryaEye2", {0, 165}, {90, 24}, false));

    GameObject* cloudObject = Picture(root, "Cloud", {220, 480}, {300, 160});
    // The spot lies straight below BounceRef2: both have x 0, and the dragon's bounce point at y
    // -300 is 120 above the cloud's y -420. Moving one without the other would make the dragon
    // bounce off thin air.
    Transform* spot = Point(root, "CloudSpot", {0, -420});
    auto* cloudTouch = Touchable(cloudObject, Kind::DragAndDrop);
    cloudTouch->targetObject = spot->gameObject();
    cloudTouch->targetPointAcceptableDistance = 150.0f;
    cloudTouch->getBackToStartPoint = true;
    auto* cloud = cloudObject->AddComponent<game::QuestForZorbelDragon4_CloudActor>();
    cloud->placementSound = Source(a, "quest4_cloud_place");

    GameObject* dragonObject = Picture(root, "Dragon", {-340, -200}, {320, 220});
    Transform* d = dragonObject->transform();
    Touchable(dragonObject, Kind::Touch, true, "dragonCrossed");
    auto* dragon = dragonObject->AddComponent<game::QuestForZorbelDragon4_DragonActor>();
    // The route points hang from the root, not from the dragon, so they stay put while it moves.
    // Across the gap x runs -380, -170, 0, 170, 240, with y at 60 on both arcs and down to -300 on
    // the cloud between them.
    dragon->jumpStartRef = Point(root, "JumpStartRef", {-380, -230});
    dragon->bounceRef1 = Point(root, "BounceRef1", {-170, 60}, 20);
    dragon->bounceRef2 = Point(root, "BounceRef2", {0, -300});
    dragon->bounceRef3 = Point(root, "BounceRef3", {170, 60}, -15);
    dragon->bounceRef4 = Point(root, "BounceRef4", {240, -200});
    dragon->fallRef1 = Point(root, "FallRef1", {-150, 0}, -20);
    // This point is 450 below the cliffs' own y of -700, so a failed leap ends well down in the
    // gap.
    dragon->fallRef2 = Point(root, "FallRef2", {0, -1150}, -70);
    // Each row points at three of the dragon's reference members, so that one loop can fill them
    // for all four legs.
    struct Leg {
        const char* name;
        float x;
        Ref<Transform>* leg;
        Ref<Transform>* ref1;
        Ref<Transform>* ref2;
    } legs[] = {{"FrontLeg1", -110, &dragon->frontLeg1, &dragon->frontLeg1Ref1, &dragon->frontLeg1Ref2},
                {"FrontLeg2", -60, &dragon->frontLeg2, &dragon->frontLeg2Ref1, &dragon->frontLeg2Ref2},
                {"BackLeg1", 60, &dragon->backLeg1, &dragon->backLeg1Ref1, &dragon->backLeg1Ref2},
                {"BackLeg2", 110, &dragon->backLeg2, &dragon->backLeg2Ref1, &dragon->backLeg2Ref2}};
    // A leg and its two points share one position and differ in angle only. FrontLeg1, for
    // example, sits at {-110, -110}, with Ref1 turned to 25 for the crouch and Ref2 to -40 for the
    // flight. Being children of the dragon, they travel with it.
    for (const Leg& l : legs) {
        *l.leg = Picture(d, l.name, {l.x, -110}, {40, 110}, false)->transform();
        *l.ref1 = Point(d, std::string(l.name) + "Ref1", {l.x, -110}, 25);
        *l.ref2 = Point(d, std::string(l.name) + "Ref2", {l.x, -110}, -40);
    }
    dragon->tail = Picture(d, "Tail", {170, 0}, {120, 50}, false)->transform();
    dragon->tailRef1 = Point(d, "TailRef1", {170, 0}, 10);
    dragon->tailRef2 = Point(d, "TailRef2", {170, 0}, -10);
    dragon->jump = Source(a, "quest4_jump");
    dragon->aryaActor = arya;
    dragon->cloudActor = cloud;
}

}  // namespace

void RegisterQuestForZorbelDragon4(SceneRegistry& registry) {
    registry.Register("QuestForZorbelDragon4", BuildQuestForZorbelDragon4);
    // The order matters: the dragon looks at the cloud's flag when it is tapped, so a tap before
    // the drag would send it into the gap.
    content::RegisterSolution("QuestForZorbelDragon4", "drag Cloud CloudSpot\ntap Dragon\n");
}

}  // namespace stories
