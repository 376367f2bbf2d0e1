// A street scrolling by: Bubba runs along the pavement from the left with a rat at his heels;
// an open sewer waits under its lid further on.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NF4BubbaActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;
using stories::nf::AddActor;
using stories::nf::Limb;

// Builds the street from back to front: buildings, pavement, sewer, Bubba, rat. A single actor on
// Bubba drives all of it, so nearly everything made here ends up as one of its references. Each
// tap moves him to the next of six places, the last of them over the sewer.
void BuildBubbaNeedsFriends4() {
    // Shared by his start and all six step places, so he moves along a level line.
    constexpr float kStreetY = -430;
    ActorScreen a = BeginActorLevel("BubbaNeedsFriends", 4, "nf4_street", {"BubbaInTheSewer"});
    Transform* root = a.root;

    // Two street pieces pass half a pass apart, from the right edge to the left.
    Transform* street = Group(root, "Street")->transform();
    // A pass runs from kWidth to -kWidth, twice the screen's width. Each piece is one width wide
    // and the second starts at 0, the middle of the pass, so their edges meet. A narrower piece or
    // another start would open a gap.
    Transform* startPoint = Point(street, "BuildingStartPoint", {kWidth, 200});
    Transform* endPoint = Point(street, "BuildingEndPoint", {-kWidth, 200});
    GameObject* building1 = Picture(street, "Building1", {kWidth, 200}, {kWidth, 900}, false);
    GameObject* building2 = Picture(street, "Building2", {0, 200}, {kWidth, 900}, false);
    Picture(root, "Pavement", {0, -700}, {kWidth, 280}, false);

    GameObject* hole = Picture(root, "SewerHole", {300, -720}, {200, 50}, false);
    // Squashed to a fifth, the hole is 10 high instead of 50 and disappears under the lid, which
    // is made after it and is 60 high.
    hole->transform()->SetLocalScale({1, 0.2f, 1});
    GameObject* lid = Picture(root, "SewerLid", {300, -700}, {210, 60}, false);

    // Bubba himself is only a touch area, and the visible parts hang below it. Arms, head and
    // sweat belong to the body and turn with it, while the legs belong to the area and do not.
    GameObject* bubba = stories::nf::HitArea(root, "Bubba", {-420, kStreetY}, {240, 420});
    Touchable(bubba, Kind::Touch, true, "BubbaInTheSewer");
    auto* actor = AddActor<game::NF4BubbaActor>(bubba, a);
    GameObject* body = Picture(bubba->transform(), "BubbaRun", {0, 40}, {200, 260}, false);
    Picture(body->transform(), "BubbaHead", {0, 180}, {180, 160}, false);
    actor->bubbaRun = body->transform();
    actor->bubbaRef1 = Point(root, "BubbaRef1", {}, 4);
    actor->bubbaRef2 = Point(root, "BubbaRef2", {}, -4);
    actor->frontArm = Limb(body->transform(), "BubbaFrontArm", {-90, 90}, {50, 170})->transform();
    actor->backArm = Limb(body->transform(), "BubbaBackArm", {90, 90}, {50, 170})->transform();
    // The arms swing in opposition: the front goes from 30 to -30 while the back goes from -30 to
    // 30.
    actor->frontArm1 = Point(root, "FrontArm1", {}, 30);
    actor->frontArm2 = Point(root, "FrontArm2", {}, -30);
    actor->backArm1 = Point(root, "BackArm1", {}, -30);
    actor->backArm2 = Point(root, "BackArm2", {}, 30);
    actor->frontLeg = Limb(bubba->transform(), "BubbaFrontLeg", {-40, -90}, {60, 120})->transform();
    actor->backLeg = Limb(bubba->transform(), "BubbaBackLeg", {40, -90}, {60, 120})->transform();
    actor->frontArmFallRef = Point(root, "FrontArmFallRef", {}, 100);
    actor->backArmFallRef = Point(root, "BackArmFallRef", {}, 120);
    actor->frontLegFallRef = Point(root, "FrontLegFallRef", {}, 20);
    actor->backLegFallRef = Point(root, "BackLegFallRef", {}, -20);
    GameObject* sweat = Group(body->transform(), "SweatingContainer", {0, 200});
    const Vector2 drops[] = {{-110, 0}, {110, -10}, {-120, -60}, {120, -70}};
    for (int i = 0; i < 4; ++i)
        Hidden(Picture(sweat->transform(), "SweatDrop" + std::to_string(i + 1), drops[i], {30, 40}, false));
    // The actor is given only the container, not the single drops, so nothing but the drops should
    // be put into it.
    actor->sweatingContainer = sweat->transform();

    // The rat at his heels; seated where it stops.
    GameObject* rat = stories::nf::Rat(root, {-200, -610});
    actor->ratRun = rat->transform();
    actor->ratRunRef1 = Point(root, "RatRunRef1", {}, 4);
    actor->ratRunRef2 = Point(root, "RatRunRef2", {}, -4);
    actor->tileRef1 = Point(root, "TileRef1", {}, 20);
    actor->tileRef2 = Point(root, "TileRef2", {}, -20);
    actor->ratSitting = Hidden(Picture(root, "RatSitting", {-200, -600}, {90, 100}, false));
    // The finish is at x 450, past the hole at 300, so the rat ends up beyond the sewer.
    actor->ratSittingFinish = Hidden(Picture(root, "RatSittingFinish", {450, -600}, {90, 100}, false));

    actor->building1 = building1->transform();
    actor->building2 = building2->transform();
    actor->buildingStartPoint = startPoint;
    actor->buildingEndPoint = endPoint;
    actor->buildingMoveDuration = 6.0f;
    // Counting starts at 1 because -420 is where he already stands. The places are x -300, -180,
    // -60, 60, 180 and 300, and the sixth is exactly the sewer's x. Changing the step width means
    // moving the sewer and the fall pivot as well.
    for (int step = 1; step <= 6; ++step)
        actor->bubbaNextPoses.emplace_back(
            Point(root, "BubbaNextPos" + std::to_string(step), {-420 + 120.0f * step, kStreetY}));
    actor->bubbaMoveDuration = 0.5f;

    // He can only collapse at his third step: the pivot waits at his feet there.
    GameObject* fallPivot = Group(root, "FallAnchor", {-60, -640});
    actor->fallAnchor = fallPivot->transform();
    actor->fallAnchorRef = Point(root, "FallAnchorRef", {-60, -660}, -80);
    actor->sewerHole = hole->transform();
    actor->sewerLid = lid->transform();
    // Opening lifts the hole by 20 and pushes the lid 160 to the right and 30 down, clear of the
    // hole's middle.
    actor->sewerHoleRef = Point(root, "SewerHoleRef", {300, -700});
    actor->sewerLidRef = Point(root, "SewerLidRef", {460, -730});
    actor->fallHoleRef = Point(root, "FallHoleRef", {300, -780});
}

}  // namespace

void RegisterBubbaNeedsFriends4(SceneRegistry& registry) {
    registry.Register("BubbaNeedsFriends4", BuildBubbaNeedsFriends4);
    // A step a tap, each once the one before has ended; after the third his 2 s of sweat pass.
    content::RegisterSolution("BubbaNeedsFriends4",
                              "tap Bubba\nwait 0.6\ntap Bubba\nwait 0.6\ntap Bubba\nwait 2.2\n"
                              "tap Bubba\nwait 0.6\ntap Bubba\nwait 0.6\ntap Bubba\n");
}

}  // namespace stories
