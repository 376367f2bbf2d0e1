// The dragon burns at its head and at its tail. Arya stands by a rock with a nail in it; water
// waits behind the rock. Hammered in twice, the nail cracks the rock open, and a bucket filled at
// the crack puts out one fire a pour.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon8_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon8_BucketActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon8_DragonActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon8_HammerActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon8_NailActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Objects are built in the order their links need. The dragon and the nail come before Arya, the
// hammer and the buckets, so links pointing forward are filled in later, once the other side
// exists. The level's one task, firesAreGone, stays open until the dragon has counted two pours.
void BuildQuestForZorbelDragon8() {
    ActorScreen a = BeginActorLevel("QuestForZorbelDragon", 8, "quest8_valley", {"firesAreGone"});
    Transform* root = a.root;

    // The dragon on the right, its head to the left, its tail curling up on the right.
    GameObject* dragonObject = Picture(root, "Dragon", {220, 300}, {520, 360}, false);
    Transform* d = dragonObject->transform();
    auto* dragon = dragonObject->AddComponent<game::QuestForZorbelDragon8_DragonActor>();
    dragon->levelActor = a.level;
    GameObject* headObject = Picture(d, "DragonHead", {-220, 140}, {200, 160}, false);
    Transform* head = headObject->transform();
    dragon->head = head;
    // The head sits at (0, 440) in root space, the dragon's (220, 300) plus (-220, 140), so this
    // point asks for a short move of 20 left and 20 up.
    dragon->headMoveRef = Point(root, "HeadMoveRef", {-20, 460});
    dragon->chin = Picture(head, "DragonChin", {-60, -60}, {120, 40}, false)->transform();
    // The jaw starts open at -20 degrees and closes to 0 when the head fire goes out.
    dragon->chin->SetLocalEulerAngles({0, 0, -20});
    dragon->eyeBrow = Picture(head, "DragonEyeBrow", {10, 60}, {80, 18}, false);
    dragon->fireBall = Picture(head, "FireBall", {-120, -40}, {70, 70}, false)->transform();
    // Both fires hang under the root, not under the dragon, so the swinging head doesn't carry its
    // fire away from the fixed drop target.
    GameObject* headFire = Picture(root, "HeadFire", {-140, 380}, {160, 180}, false);
    GameObject* tailFire = Picture(root, "TailFire", {440, 560}, {140, 160}, false);
    dragon->fireList = {headFire, tailFire};
    // Smoke stays hidden until its own fire is put out, so the head and the tail keep separate
    // lists.
    dragon->headSmokes = {Hidden(Picture(root, "HeadSmoke1", {-150, 430}, {120, 120}, false)),
                          Hidden(Picture(root, "HeadSmoke2", {-110, 500}, {90, 90}, false))};
    dragon->tailSmokes = {Hidden(Picture(root, "TailSmoke", {440, 620}, {120, 120}, false))};
    dragon->fireLoopMouth = Source(a, "quest8_fire_mouth", 1.0f, true);
    dragon->fireLoopTail = Source(a, "quest8_fire_tail", 1.0f, true);
    dragon->happySound = Source(a, "quest8_dragon_happy");
    // Where a full bucket is taken to each fire.
    GameObject* headTarget = Group(root, "HeadFireTarget", {-140, 330}, {180, 180});
    GameObject* tailTarget = Group(root, "TailFireTarget", {440, 500}, {180, 180});

    GameObject* aryaObject = Picture(root, "Arya", {-330, -250}, {200, 420}, false);
    Transform* ar = aryaObject->transform();
    auto* arya = aryaObject->AddComponent<game::QuestForZorbelDragon8_AryaActor>();
    arya->mouth1 = Picture(ar, "AryaMouth1", {0, 130}, {60, 24}, false);
    arya->mouth2 = Hidden(Picture(ar, "AryaMouth2", {0, 130}, {60, 30}, false));
    arya->arm1 = Picture(ar, "AryaArm1", {-110, 40}, {50, 120}, false)->transform();
    arya->arm2 = Picture(ar, "AryaArm2", {110, 40}, {50, 120}, false)->transform();
    arya->elbow1 = Picture(arya->arm1.get(), "AryaElbow1", {0, 60}, {40, 110}, false)->transform();
    arya->elbow2 = Picture(arya->arm2.get(), "AryaElbow2", {0, 60}, {40, 110}, false)->transform();
    // With the arm unturned, the elbow lies at (-110, 40) plus (0, 60), which is (-110, 100) in
    // Arya's space. The reference has that same place and differs only in its turn, so move the
    // two together.
    arya->elbow1Ref = Point(ar, "AryaElbow1Ref", {-110, 100}, 50);
    arya->elbow2Ref = Point(ar, "AryaElbow2Ref", {110, 100}, -50);
    // The raised arms wait hidden and replace the first pair after the second pour.
    arya->arm1New = Hidden(Picture(ar, "AryaArm1New", {-110, 120}, {50, 160}, false))->transform();
    arya->arm2New = Hidden(Picture(ar, "AryaArm2New", {110, 120}, {50, 160}, false))->transform();
    dragon->aryaActor = arya;

    // The rock on the lower left with the nail stuck in its top.
    GameObject* rockObject = Picture(root, "Rock", {-150, -620}, {420, 360}, false);
    Transform* r = rockObject->transform();
    GameObject* crack1 = Picture(r, "RockCrack1", {0, 40}, {120, 160}, false);
    GameObject* crack2 = Picture(r, "RockCrack2", {80, -60}, {60, 90}, false);
    // The second blow reveals this crack, which is also where a bucket is dropped to be filled.
    GameObject* waterCrack = Hidden(Picture(r, "WaterCrack", {0, -40}, {160, 260}, false));
    GameObject* nailObject = Picture(r, "Nail", {0, 200}, {40, 130});
    auto* nail = nailObject->AddComponent<game::QuestForZorbelDragon8_NailActor>();
    nail->levelActor = a.level;
    nail->waterCrack = waterCrack;
    nail->crack1 = crack1;
    nail->crack2 = crack2;
    // Heights are local to the rock, one for each blow: from 200 the nail sinks to 170, then to
    // 140. Two entries match the two blows that open the crack.
    nail->yLevels = {170.0f, 140.0f};
    nail->rockBreakSound = Source(a, "quest8_rock_break");

    GameObject* hammerObject = Picture(root, "Hammer", {380, -700}, {220, 120});
    auto* hammerTouch = Touchable(hammerObject, Kind::DragAndDrop);
    hammerTouch->targetObject = nailObject;
    hammerTouch->targetPointAcceptableDistance = 150.0f;
    hammerTouch->getBackToStartPoint = true;
    auto* hammer = hammerObject->AddComponent<game::QuestForZorbelDragon8_HammerActor>();
    // Both hit references share one position, so a blow is a turn on the spot from 40 to -10
    // degrees. Between blows the hammer waits here, raised.
    hammer->hitRotRef1 = Point(root, "HammerHitRef1", {-60, -280}, 40);
    hammer->hitRotRef2 = Point(root, "HammerHitRef2", {-60, -280}, -10);
    // Repeats the position the hammer is built at; change both together, or it will come to rest
    // somewhere else after its last blow.
    hammer->startRef = Point(root, "HammerStartRef", {380, -700}, 0);
    hammer->nailActor = nail;
    hammer->hitHammerSound = Source(a, "quest8_hammer_hit");
    nail->hammerActor = hammer;

    // One bucket a filling: the empty one at rest, the two full ones waiting unseen at the crack.
    Transform* rest = Point(root, "BucketRestPos", {120, -700});
    Transform* pourHead = Point(root, "PourPoseRef1", {-60, 420});
    Transform* pourTail = Point(root, "PourPoseRef2", {360, 600});
    // The turn points repeat the positions of the pour poses and add a 70 degree tilt.
    Transform* pourHeadTurn = Point(root, "PourTurnHead", {-60, 420}, 70);
    Transform* pourTailTurn = Point(root, "PourTurnTail", {360, 600}, 70);
    game::QuestForZorbelDragon8_BucketActor* buckets[3];
    for (int i = 0; i < 3; ++i) {
        std::string n = "Bucket" + std::to_string(i + 1);
        const bool first = i == 0;
        // The full buckets sit exactly on the crack: the rock's (-150, -620) plus the crack's (0,
        // -40) gives (-150, -660).
        Vector2 at = first ? Vector2{120, -700} : Vector2{-150, -660};
        GameObject* bucketObject = Picture(root, n, at, {160, 170});
        // Buckets start without taking input; Bucket1 is freed by the blow that opens the crack.
        auto* touch = Touchable(bucketObject, Kind::DragAndDrop, false);
        touch->targetPointAcceptableDistance = 150.0f;
        touch->getBackToStartPoint = true;
        // Bucket2 and Bucket3 are built at the crack, so the place to return to is named outright
        // instead of being their own starting point.
        touch->getBackPosObject = rest->gameObject();
        // Only the empty first bucket begins with the crack as its target; the others arrive full
        // and go to a fire first.
        if (first) touch->targetObject = waterCrack;
        auto* bucket = bucketObject->AddComponent<game::QuestForZorbelDragon8_BucketActor>();
        bucket->dragonActor = dragon;
        // These three lists run in parallel, head at index 0 and tail at index 1. An entry must be
        // added or removed in all of them, or a bucket would pour at the wrong fire.
        bucket->targetObjects = {headTarget, tailTarget};
        bucket->pourPoses = {pourHead, pourTail};
        bucket->pourEulers = {pourHeadTurn, pourTailTurn};
        bucket->emptyBucket = Picture(bucketObject->transform(), n + "Empty", {}, {160, 170}, false);
        bucket->fullBucket = Hidden(Picture(bucketObject->transform(), n + "Full", {}, {160, 170}, false));
        bucket->water = Hidden(Picture(bucketObject->transform(), n + "Water", {-110, -60}, {60, 220}, false));
        bucket->startPos = rest;
        bucket->waterCrackRef = waterCrack->transform();
        bucket->waterBucketFillSound = Source(a, "quest8_bucket_fill");
        bucket->pourWaterSound = Source(a, "quest8_pour");
        if (!first) {
            bucket->emptyBucket->SetActive(false);
            bucket->fullBucket->SetActive(true);
            Hidden(bucketObject);
        }
        buckets[i] = bucket;
    }
    // Filling a bucket hides it and shows the next, already full. Bucket1 hands over to Bucket2,
    // and Bucket2, once poured and refilled, to Bucket3. That gives two pours for two fires, so
    // Bucket3 needs no successor.
    buckets[0]->nextBucket = buckets[1]->gameObject();
    buckets[1]->nextBucket = buckets[2]->gameObject();
    nail->bucketActor = buckets[0];
}

}  // namespace

// The solution finds objects by the names given above, including the numbered bucket names, so
// renaming one means changing the script too. Its 0.7 s wait after the head smoke lets Bucket2 get
// back to rest before it is dragged again.
void RegisterQuestForZorbelDragon8(SceneRegistry& registry) {
    registry.Register("QuestForZorbelDragon8", BuildQuestForZorbelDragon8);
    // The hammer is raised again 0.75 s after a blow; each bucket is taken on once it has come.
    content::RegisterSolution("QuestForZorbelDragon8",
                              "drag Hammer Nail\nwait 0.9\ndrag Hammer Nail\nwaitfor WaterCrack\n"
                              "drag Bucket1 WaterCrack\nwaitfor Bucket2\nwait 0.2\ndrag Bucket2 HeadFireTarget\n"
                              "waitfor HeadSmoke1\nwait 0.7\ndrag Bucket2 WaterCrack\nwaitfor Bucket3\nwait 0.2\n"
                              "drag Bucket3 TailFireTarget\n");
}

}  // namespace stories
