// A service room: a vent cover with four screws high on the wall, red eyes glowing behind it, a
// screwdriver on the floor and a door on the right. Bubba tiptoes in from the left.
#include <string>
#include <vector>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba16_BigZorbelActor.h"
#include "stories/AgentBubba/AgentBubba16_BubbaActor.h"
#include "stories/AgentBubba/AgentBubba16_ScrewDriverActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

void BuildAgentBubba16() {
    ActorScreen a = BeginActorLevel(16, "agentbubba16_service_room", {"bubbaRun"});
    Transform* root = a.root;

    GameObject* redEyes = Picture(root, "RedEyes", {-160, 420}, {220, 80}, false);
    // The Zorbel waits behind the cover, out of sight until it jumps.
    GameObject* zorbel = Group(root, "BigZorbel", {-160, 420}, {300, 300});
    auto* z = zorbel->AddComponent<game::AgentBubba16_BigZorbelActor>();
    z->levelActor = a.level;
    // Both poses start hidden. The arms and the horn made below are children of the clinging one,
    // so they show and hide with it.
    z->bb1 = Hidden(Picture(zorbel->transform(), "BigZorbelClinging", {}, {300, 300}, false));
    z->bb2 = Hidden(Picture(zorbel->transform(), "BigZorbelFlattened", {}, {300, 300}, false));
    for (const char* part : {"BigZorbelArmLeft", "BigZorbelArmRight", "BigZorbelHorn"}) {
        // The name is turned into a std::string because == on two char pointers would compare
        // addresses, not text. The horn goes to (0, 150), the arms to x -140 and 140.
        Vector2 at = std::string(part) == "BigZorbelHorn" ? Vector2{0, 150} : Vector2{std::string(part) == "BigZorbelArmLeft" ? -140.0f : 140.0f, 0};
        z->bigZorbelParts.push_back(Picture(z->bb1->transform(), part, at, {60, 120}, false)->transform());
    }
    z->hitEffect = Hidden(Picture(root, "ZorbelHitEffect", {250, 0}, {220, 220}, false));
    z->cracks = Hidden(Picture(root, "WallCracks", {250, 0}, {260, 300}, false));
    // Shares its place with the hit effect and the cracks above, so the Zorbel ends up where the
    // wall breaks. Move all three together.
    z->hitParent = Point(root, "ZorbelWallRef", {250, 0}, -20.0f);
    z->laughSound = Source(a, "agentbubba16_zorbel_laugh");
    z->crashSound = Source(a, "agentbubba16_zorbel_crash");

    GameObject* vent = Picture(root, "VentCover", {-160, 420}, {420, 320}, false);

    GameObject* door = Picture(root, "Door", {390, -260}, {280, 560}, false);

    // Bubba and what goes with him: sweat, the Zorbel's place on his back, his arms.
    GameObject* bubba = Picture(root, "Bubba", {-760, -480}, {280, 480});
    // Bubba starts without input. He can be dragged once the Zorbel has landed on his back, which
    // takes all four screws.
    auto* bubbaInput = Touchable(bubba, Kind::DragAndDrop, false);
    bubbaInput->targetObject = door;
    bubbaInput->targetPointAcceptableDistance = 220.0f;
    bubbaInput->getBackToStartPoint = true;
    auto* b = bubba->AddComponent<game::AgentBubba16_BubbaActor>();
    b->relatedLvlActor = a.level;
    b->startRef = Point(root, "BubbaStartRef", {-260, -480});
    // The two tilt points share one position and differ in angle alone, 5 and -5 degrees.
    b->runRotateRef1 = Point(root, "BubbaTiltLeft", {}, 5.0f);
    b->runRotateRef2 = Point(root, "BubbaTiltRight", {}, -5.0f);
    b->runRotateFrequency = 0.12f;
    GameObject* sweat = Group(bubba->transform(), "BubbaSweat", {0, 220});
    for (int i = 0; i < 3; ++i)
        Hidden(Picture(sweat->transform(), "SweatDrop" + std::to_string(i), {-60.0f + 60.0f * i, 20}, {24, 36}, false));
    b->sweatingContainer = sweat->transform();
    b->sweatingFrequency = 0.2f;
    b->Zzz = Picture(root, "Zzz", {-40, 620}, {120, 80}, false)->transform();
    // The Zzz picture starts at the low point, (-40, 620); the high one is 40 to the right and 80
    // up.
    b->zzRef1 = Point(root, "ZzzHighRef", {0, 700});
    b->zzRef2 = Point(root, "ZzzLowRef", {-40, 620});
    b->doorRef = Point(root, "DoorRef", {390, -300});
    Point(b->doorRef.get(), "DoorInside", {});
    b->doorMidRef = Point(root, "DoorMidRef", {470, -300});
    // This point carries a size as well as a place: Bubba is at 0.8 scale once he is through the
    // doorway.
    b->doorMidRef->SetLocalScale({0.8f, 0.8f, 1.0f});
    b->exitRef = Point(root, "ExitRef", {800, -300});
    b->arm1 = Picture(bubba->transform(), "BubbaArmLeft", {-130, 80}, {50, 180}, false)->transform();
    b->arm2 = Picture(bubba->transform(), "BubbaArmRight", {130, 80}, {50, 180}, false)->transform();
    // The arm points are Bubba's children, so they follow him as he moves. Each pair sits exactly
    // on its arm and differs by 50 degrees, with the right side mirroring the left: -150 and -100
    // against 150 and 100.
    b->arm1Ref1 = Point(bubba->transform(), "BubbaArmLeftUpRef", {-130, 80}, -150.0f);
    b->arm1Ref2 = Point(bubba->transform(), "BubbaArmLeftDownRef", {-130, 80}, -100.0f);
    b->arm2Ref1 = Point(bubba->transform(), "BubbaArmRightUpRef", {130, 80}, 150.0f);
    b->arm2Ref2 = Point(bubba->transform(), "BubbaArmRightDownRef", {130, 80}, 100.0f);
    b->panicFrequency = 0.1f;
    b->bigZorbelActor = z;
    b->snore = Source(a, "agentbubba16_snore", 3.0f);
    b->tiptoe = Source(a, "agentbubba16_tiptoe");
    b->bubbaScaredSound = Source(a, "agentbubba16_scared");
    // The two actors refer to each other. The Zorbel is built first, so its link to Bubba has to
    // wait until here.
    z->bubbaActor = b;
    // A child of Bubba, so the place on his back moves with him.
    z->bubbaStickRef = Point(bubba->transform(), "BubbaBackRef", {0, 60});

    // The screwdriver and the four screws: each group holds the screw (its picture with the grip
    // point, the hole, the pulled-out place) and the place on the floor where it drops.
    GameObject* driver = Picture(root, "ScrewDriver", {160, -760}, {80, 240});
    Picture(driver->transform(), "ScrewDriverTip", {}, {80, 240}, false);
    auto* driverInput = Touchable(driver, Kind::DragAndDrop);
    // Neighbouring screws are at least 240 apart (y 540 and 300), so with a reach of 110 no drop
    // is within range of two of them. Keep the reach under half the smallest gap.
    driverInput->targetPointAcceptableDistance = 110.0f;
    driverInput->getBackToStartPoint = true;
    auto* d = driver->AddComponent<game::AgentBubba16_ScrewDriverActor>();
    d->relatedLvlActor = a.level;
    d->screwingRef = Point(root, "ScrewingPoseRef", {}, 30.0f);
    d->screwingRef->SetLocalScale({0.8f, 0.8f, 1.0f});
    // After a screw is out the driver waits here, and a later missed drag returns it here instead
    // of to the floor.
    d->nextScrewWaitPos = Point(root, "ScrewDriverWaitRef", {160, 140});
    d->vent = vent->transform();
    d->ventFallRef = Point(root, "VentFallRef", {-200, -820}, 80.0f);
    d->lastRef = Point(root, "ScrewDriverLastRef", {160, -780});
    d->redEyes = redEyes;
    d->bigZorbelActor = z;
    d->unscrewSound = Source(a, "agentbubba16_unscrew");
    const Vector2 screwAt[] = {{-330, 540}, {10, 540}, {-330, 300}, {10, 300}};
    // The cover falls when the fourth screw comes out, so with fewer groups the level could not be
    // won.
    for (int i = 0; i < 4; ++i) {
        std::string n = std::to_string(i);
        GameObject* group = Group(root, "ScrewGroup" + n, screwAt[i], {60, 60});
        GameObject* holder = Group(group->transform(), "Screw" + n + "Holder", {}, {60, 60});
        GameObject* screw = Picture(holder->transform(), "Screw" + n, {}, {50, 50}, false);
        // The grip is a child of the screw and travels with it: once the screw is out, its grip
        // lies on the floor too.
        GameObject* grip = Point(screw->transform(), "ScrewTarget" + n, {})->gameObject();
        Picture(holder->transform(), "Screw" + n + "Hole", {}, {30, 30}, false);
        Point(holder->transform(), "Screw" + n + "OutRef", {0, -60});
        // Points are placed relative to their parent, so the group's own position is subtracted to
        // get a fixed spot on the floor. For screw 2, at (-330, 300), the offset is (370, -1160),
        // which lands at (40, -860). The four screws end in a row at x -120, -40, 40 and 120.
        Point(group->transform(), "Screw" + n + "DropRef", {-120.0f + 80.0f * i - screwAt[i].x, -860.0f - screwAt[i].y}, 90.0f);
        // The driver is handed just the grip. The hole, the pulled-out place and the drop place
        // are tied to it by nesting alone, so keep the hierarchy when changing a group.
        driverInput->multipleTargetObjects.push_back(grip);
    }
}

}  // namespace

void RegisterAgentBubba16(SceneRegistry& registry) {
    registry.Register("AgentBubba16", BuildAgentBubba16);
    // A drag while the screwdriver is busy, or of Bubba before the Zorbel holds him, does
    // nothing, so the round repeats until Bubba is out.
    std::string round;
    // These names must match the grips built above. The solution takes the screws in order 0 to 3,
    // though any order opens the cover.
    for (int i = 0; i < 4; ++i) round += "drag ScrewDriver ScrewTarget" + std::to_string(i) + "\n";
    content::RegisterSolution("AgentBubba16", "while AgentBubba16\n" + round + "drag Bubba Door\nend\n");
}

}  // namespace stories
