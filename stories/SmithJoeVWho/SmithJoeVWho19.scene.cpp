// A warehouse: the exit door with its lock on the left, Eddie coming from the right to escape
// through it, the brute walking in at the bottom right, Joe with his empty gun and Smith at the
// bottom left, a hammer on the right wall.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho19.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoEscapeKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Builds the objects and wires the actors to each other. They refer to one another in circles, so
// some links are set only after the later object exists, such as the brute's and the door's
// eddieActor. Creation order under root also matters, since it decides what is drawn over what.
void BuildSmithJoeVWho19() {
    ActorScreen a = BeginActorLevel("SmithJoeVWho", 19, "vwho19_warehouse", {});
    Transform* root = a.root;

    // Beyond the door: where Eddie goes when he gets away, drawn under the door frame.
    Transform* outside = Point(root, "EddieDoorRef2", {-520, -60});
    // The door spans x from -495 to -265, so EddieDoorRef1 at -230 stops him just in front of it
    // and EddieDoorRef2 at -520 lies just past its far side.
    GameObject* doorObject = Group(root, "Door", {-380, 0}, {230, 420});
    auto* door = doorObject->AddComponent<game::SmithJoeVWho19_DoorActor>();
    door->closed = Picture(doorObject->transform(), "DoorClosed", {}, {230, 420}, false);
    door->open = Hidden(Picture(doorObject->transform(), "DoorOpen", {-100, 0}, {30, 420}, false));
    GameObject* lockBG = Picture(doorObject->transform(), "LockBG", {80, 0}, {60, 80}, false);
    // Red stands for a whole lock; BreakTheLock fades this same Image to green, so the component
    // has to be on LockBG itself and not on the Lock picture above it.
    lockBG->GetComponent<Image>()->SetColor({0.85f, 0.2f, 0.2f, 1.0f});
    door->lockBG = lockBG;
    Picture(lockBG->transform(), "Lock", {}, {40, 50}, false);

    // The bullet that fells the brute lies where he falls, under him until then.
    GameObject* shell = Picture(root, "BulletShell", {150, -560}, {70, 40});
    // The brute's GotShot is what switches this touch on, and Eddie's exit through the door
    // switches it off again.
    auto* shellTouch = Touchable(shell, Kind::DragAndDrop, false);
    shellTouch->targetPointAcceptableDistance = 150.0f;
    shellTouch->getBackToStartPoint = true;
    auto* bulletActor = shell->AddComponent<game::SmithJoeVWho19_BulletActor>();

    // Made after the shell, so the brute is drawn over it. He stops at (150, -420), and his fallen
    // picture, 120 lower at y -540, lies across the shell at (150, -560).
    GameObject* bruteObject = Group(root, "Brute", {420, -640}, {210, 330});
    auto* brute = bruteObject->AddComponent<game::SmithJoeVWho19_BruteActor>();
    brute->body1 = Picture(bruteObject->transform(), "BruteWalking", {}, {210, 330}, false);
    brute->body2 = Hidden(Picture(bruteObject->transform(), "BruteFallen", {0, -120}, {330, 90}, false));
    brute->gotShotRef1 = Point(root, "BruteGotShotRef", {150, -420});
    brute->reachDuration = 1.5f;
    brute->bulletActor = bulletActor;
    brute->levelActor = a.level;
    brute->fallSound = Source(a, "vwho19_brute_fall");

    GameObject* eddieObject = Group(root, "Eddie", {380, -60}, {180, 320});
    auto* eddie = eddieObject->AddComponent<game::SmithJoeVWho19_EddieActor>();
    Transform* e = eddieObject->transform();
    // Both faces hang under the standing body, so when GotShot swaps body1 for body2 the current
    // face goes with it and needs no handling of its own.
    eddie->body1 = Group(e, "EddieStanding", {}, {180, 320});
    Picture(eddie->body1->transform(), "EddieBody", {}, {170, 300}, false);
    eddie->face1 = Picture(eddie->body1->transform(), "EddieFaceWalking", {0, 110}, {80, 60}, false);
    eddie->face2 = Hidden(Picture(eddie->body1->transform(), "EddieFaceStuck", {0, 110}, {80, 60}, false));
    eddie->body2 = Hidden(Picture(e, "EddieShot", {0, -110}, {300, 90}, false));
    // A child of Eddie, so it moves with him. When he fires at 1.5 s he has covered a quarter of
    // the 610 units to the door and stands at x 227.5, which puts the muzzle at (167.5, -40).
    eddie->muzzle = Point(e, "EddieMuzzle", {-60, 20});
    GameObject* eddieBullet = Picture(root, "EddieBullet", {320, -40}, {24, 12}, false);
    // Only the picture is switched off, to match Shoot, which turns it on for the flight and off
    // at the hit with the same call.
    game::smithjoevwho::SetPictureOn(eddieBullet, false);
    eddie->bullet = eddieBullet;
    // This point sits 40 above the brute's stopping place, so the bullet meets him there only
    // because Eddie fires on his arrival.
    eddie->bulletTarget = Point(root, "BruteHitPoint", {150, -380});
    eddie->doorRef1 = Point(root, "EddieDoorRef1", {-230, -60});
    eddie->doorRef2 = outside;
    eddie->bruteActor = brute;
    eddie->bulletActor = bulletActor;
    eddie->doorActor = door;
    // Keep this well above the brute's 1.5 s walk plus the 0.4 s bullet flight and Joe's 1.0 s
    // shot, or the shell cannot be used before Eddie gets to the door.
    eddie->firstTravelDuration = 6.0f;
    eddie->secondTravelDuration = 1.5f;
    eddie->levelActor = a.level;
    eddie->startSound = Source(a, "vwho19_start", 2.0f);
    eddie->shootSound = Source(a, "vwho19_shoot");
    eddie->fallSound = Source(a, "vwho19_eddie_fall");
    brute->eddieActor = eddie;
    door->eddieActor = eddie;

    GameObject* joeObject = Group(root, "Joe", {-300, -650}, {160, 280});
    auto* joe = joeObject->AddComponent<game::SmithJoeVWho19_JoeActor>();
    Transform* j = joeObject->transform();
    Picture(j, "JoeBody", {}, {160, 280}, false);
    joe->arm1 = Picture(j, "JoeArm", {70, 40}, {130, 36}, false)->transform();
    // Only the 35 degree turn of this point is used, as the arm is rotated to it and not moved, so
    // its position does not matter.
    joe->arm1Ref = Point(root, "JoeArmAimRef", {}, 35.0f);
    joe->bullet = Hidden(Picture(joe->arm1, "JoeLoadedBullet", {40, 0}, {30, 18}, false));
    // The projectile hangs on the arm and turns with it while Joe aims. The tip must stay its
    // first child, because the shot hides child 0.
    GameObject* arrow = Picture(joe->arm1, "JoeArrow", {70, 0}, {60, 12}, false);
    Picture(arrow->transform(), "JoeArrowTip", {35, 0}, {16, 16}, false);
    joe->arrow = arrow;
    // A child of Eddie, so the target is on him whether he is still walking or stuck at the door.
    joe->arrowTarget = Point(e, "EddieHitPoint", {0, 40});
    joe->eddieActor = eddie;
    joe->levelActor = a.level;
    joe->shootSound = Source(a, "vwho19_joe_shoot");
    eddie->joeActor = joe;
    bulletActor->joeActor = joe;
    // The gun point is at (-240, -610), about 390 units left of the shell, well outside the 150
    // set as the accepted distance, so the shell has to be really carried to Joe.
    shellTouch->targetObject = Point(j, "JoeGun", {60, 40})->gameObject();

    GameObject* smithObject = Picture(root, "Smith", {-60, -700}, {160, 280});
    Touchable(smithObject, Kind::Touch);
    auto* smith = smithObject->AddComponent<game::SmithJoeVWho19_SmithActor>();
    smith->smoke = Hidden(Picture(smithObject->transform(), "SmithGunSmoke", {90, 60}, {60, 50}, false));
    GameObject* dud = Picture(smithObject->transform(), "SmithDud", {80, 40}, {20, 12}, false);
    game::smithjoevwho::SetPictureOn(dud, false);
    smith->bullet = dud;
    // From its start at (20, -660) the dud rises slightly to (40, -640), then falls 190 units to
    // the second point.
    smith->bulletFallRef1 = Point(root, "DudFallRef1", {40, -640});
    smith->bulletFallRef2 = Point(root, "DudFallRef2", {60, -830});

    GameObject* hammerObject = Picture(root, "Hammer", {420, 250}, {90, 200});
    Touchable(hammerObject, Kind::Touch);
    auto* hammer = hammerObject->AddComponent<game::SmithJoeVWho19_HammerActor>();
    hammer->doorActor = door;
    // Both hit points share one position and differ in angle, 40 against -30 degrees, so the blow
    // is a pure 70 degree swing on the spot.
    hammer->hitRef1 = Point(root, "HammerHitRef1", {-210, 60}, 40.0f);
    hammer->hitRef2 = Point(root, "HammerHitRef2", {-210, 60}, -30.0f);
    // Repeats the hammer's own starting position, to which the swing returns it; move the two
    // together.
    hammer->startRef = Point(root, "HammerStartRef", {420, 250});
    hammer->levelActor = a.level;
    hammer->hammerSound = Source(a, "vwho19_hammer");
}

}  // namespace

// The scene and its solution share one name, and the script's words are the object names given in
// the builder, so renaming an object means changing the script. It waits for BruteFallen because
// the shell cannot be dragged before the brute is down.
void RegisterSmithJoeVWho19(SceneRegistry& registry) {
    registry.Register("SmithJoeVWho19", BuildSmithJoeVWho19);
    // The lock first, then the bullet that felled the brute into Joe's gun.
    content::RegisterSolution("SmithJoeVWho19",
                              "tap Hammer\nwaitfor BruteFallen\ndrag BulletShell JoeGun\nwaitfor EddieShot\n");
}

}  // namespace stories
