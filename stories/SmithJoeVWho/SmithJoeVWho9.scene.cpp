// A warehouse: the brute stands guard in the middle, bad men come at him from both sides, a
// weapons closet stands at the top left, and Smith and Joe wait at the bottom, where the two
// gunmen will come in from the edges.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho9_BadGuyActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho9_BadManActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho9_BruteActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho9_ClosetActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho9_CrossBowActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho9_GunActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho9_JoeActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho9_SmithActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Builds the closet, then Smith and Joe, then the gunmen, then the brute and his bad men. The
// order matters twice: later pictures lie over earlier ones, and each group needs pointers to
// those built before it. Links that run the other way are filled in afterwards.
void BuildSmithJoeVWho9() {
    // The same task stands twice, once for each gunman, so felling one of them is not enough to
    // pass.
    ActorScreen a = BeginActorLevel("SmithJoeVWho", 9, "sjv9_warehouse", {"BadGuyDead", "BadGuyDead"});
    Transform* root = a.root;

    // The closet: its touch area lies under the weapons, the shut door over them.
    GameObject* closetObject = smithjoevwho::TouchArea(root, "Closet", {-300, 400}, {280, 420});
    Touchable(closetObject, Kind::Touch);
    auto* closet = closetObject->AddComponent<game::SmithJoeVWho9_ClosetActor>();
    closet->open = Hidden(Picture(root, "ClosetOpen", {-300, 400}, {280, 420}, false));
    GameObject* gunObject = Picture(root, "Gun", {-300, 520}, {150, 70});
    // The trailing false leaves the weapon untouchable at first; it can be dragged only after the
    // closet has been opened.
    auto* gunTouch = Touchable(gunObject, Kind::DragAndDrop, false);
    gunTouch->getBackToStartPoint = true;
    GameObject* crossbowObject = Picture(root, "Crossbow", {-300, 280}, {170, 90});
    auto* crossbowTouch = Touchable(crossbowObject, Kind::DragAndDrop, false);
    crossbowTouch->getBackToStartPoint = true;
    closet->closed = Picture(root, "ClosetClosed", {-300, 400}, {280, 420}, false);
    // The closet gets the touch components rather than the pictures, since opening it has to make
    // both weapons draggable.
    closet->gun = gunTouch;
    closet->crossbow = crossbowTouch;

    // Smith and Joe.
    GameObject* smithObject = Group(root, "Smith", {-150, -420}, {200, 400});
    auto* smith = smithObject->AddComponent<game::SmithJoeVWho9_SmithActor>();
    // Body and both arms share this group, so hiding smith1 removes them together. The fallen
    // picture and the bullet hang on the outer object and can still be shown then.
    GameObject* smith1 = Group(smithObject->transform(), "Smith1", {}, {200, 400});
    Picture(smith1->transform(), "SmithBody", {}, {200, 400}, false);
    smith->arm1 = Picture(smith1->transform(), "SmithArm1", {-90, 0}, {50, 170}, false);
    smith->gunArm = Hidden(Picture(smith1->transform(), "SmithGunArm", {-130, 50}, {160, 60}, false));
    smith->smith1 = smith1;
    smith->smith2 = Hidden(Picture(smithObject->transform(), "Smith2", {0, -140}, {400, 120}, false));
    // Starts at the far end of the gun arm: centre -130 less half its width of 160 gives -210, on
    // the side from which his gunman comes.
    smith->bullet = Hidden(Picture(smithObject->transform(), "SmithBullet", {-210, 60}, {40, 20}, false))->transform();
    // Armed, Smith steps 40 to the left and 20 up from his place at {-150, -420}. Joe has no such
    // point.
    smith->refPos = Point(root, "SmithAimPos", {-190, -400});
    smith->levelActor = a.level;
    smith->shootSound = Source(a, "sjv9_gun");
    // Set only now because the gun had to be made before the closet door, and Smith did not exist
    // yet.
    gunTouch->targetObject = smithObject;

    GameObject* joeObject = Group(root, "Joe", {150, -420}, {200, 400});
    auto* joe = joeObject->AddComponent<game::SmithJoeVWho9_JoeActor>();
    GameObject* joe1 = Group(joeObject->transform(), "Joe1", {}, {200, 400});
    Picture(joe1->transform(), "JoeBody", {}, {200, 400}, false);
    joe->arm1 = Picture(joe1->transform(), "JoeArm1", {90, 0}, {50, 170}, false);
    joe->crossbowArm = Hidden(Picture(joe1->transform(), "JoeCrossbowArm", {130, 50}, {170, 80}, false));
    joe->joe1 = joe1;
    joe->joe2 = Hidden(Picture(joeObject->transform(), "Joe2", {0, -140}, {400, 120}, false));
    // Mirrors Smith's bullet: the arrow waits to the right, where Joe's gunman stops.
    joe->arrow = Hidden(Picture(joeObject->transform(), "JoeArrow", {220, 60}, {70, 16}, false))->transform();
    joe->levelActor = a.level;
    joe->shootArrowSound = Source(a, "sjv9_crossbow");
    crossbowTouch->targetObject = joeObject;
    gunObject->AddComponent<game::SmithJoeVWho9_GunActor>()->smithActor = smith;
    crossbowObject->AddComponent<game::SmithJoeVWho9_CrossBowActor>()->joeActor = joe;

    // The gunmen come in from the edges, at the height of Smith and Joe.
    auto gunman = [&](const std::string& name, float fromX, float stopX, bool smithsMan) {
        GameObject* go = Group(root, name, {fromX, -420}, {220, 420});
        Picture(go->transform(), name + "Body", {}, {220, 420}, false);
        auto* g = go->AddComponent<game::SmithJoeVWho9_BadGuyActor>();
        g->deadFace = Hidden(Picture(go->transform(), name + "DeadFace", {0, 150}, {110, 110}, false));
        // The bullet sits on the side facing the middle: at x 130 for the man on the left, at -130
        // for the one on the right.
        const float toward = smithsMan ? 1.0f : -1.0f;
        g->bullet = Hidden(Picture(go->transform(), name + "Bullet", {toward * 130, 50}, {40, 20}, false))->transform();
        g->targetRef = Point(root, name + "Stop", {stopX, -420});
        // The aim is at the victim: -190 is the x of Smith's aiming place, 40 left of where he
        // waits unarmed, and 150 is Joe's own x. Both lie 40 above the men's starting height.
        g->shootRef = smithsMan ? Point(root, name + "ShootRef", {-190, -380}) : Point(root, name + "ShootRef", {150, -380});
        // The same spot as his stop, only turned by 80 degrees one way or the other, so he tips
        // over where he stands.
        g->deathRef = Point(root, name + "DeathRef", {stopX, -420}, smithsMan ? 80.0f : -80.0f);
        g->targetingSmith = smithsMan;
        g->smithActor = smith;
        g->joeActor = joe;
        g->levelActor = a.level;
        g->appearSound = Source(a, "sjv9_gunman_appear");
        g->shootSound = Source(a, "sjv9_gunman_shoot");
        g->fallSound = Source(a, "sjv9_gunman_fall");
        return g;
    };
    auto* gunman1 = gunman("Gunman1", -800, -420, true);
    auto* gunman2 = gunman("Gunman2", 800, 420, false);
    // The gunmen needed Smith and Joe when they were made, so the links back to them can be set
    // only here. Each man must get the gunman who aims at him: Smith the left one, Joe the right
    // one.
    smith->targetBadGuyActor = gunman1;
    // The bullet flies to the gunman's stopping point, which is where he stands when the shooting
    // starts.
    smith->bulletTarget = gunman1->targetRef;
    joe->targetBadGuyActor = gunman2;
    joe->arrowTarget = gunman2->targetRef;

    // The brute and the bad men walking at him.
    GameObject* bruteObject = Group(root, "Brute", {0, 60}, {260, 440});
    Picture(bruteObject->transform(), "BruteBody", {}, {240, 440}, false);
    auto* brute = bruteObject->AddComponent<game::SmithJoeVWho9_BruteActor>();
    brute->arm1 = Picture(bruteObject->transform(), "BruteArm1", {-120, 40}, {60, 200}, false)->transform();
    brute->arm2 = Picture(bruteObject->transform(), "BruteArm2", {120, 40}, {60, 200}, false)->transform();
    brute->armRef1 = Point(root, "BruteArmRef1", {}, 60);
    brute->armRef2 = Point(root, "BruteArmRef2", {}, -30);
    brute->levelActor = a.level;
    brute->startSound = Source(a, "sjv9_brute");
    brute->hitSound = Source(a, "sjv9_hit");
    // Makes one bad man who walks level at the brute. Travel is the time for the walk in seconds,
    // and second marks the one whose fall brings on the gunmen.
    auto badMan = [&](const std::string& name, float fromX, float stopX, float travel, bool second) {
        GameObject* go = Group(root, name, {fromX, 60}, {200, 400});
        Picture(go->transform(), name + "Standing", {}, {200, 400}, false);
        auto* m = go->AddComponent<game::SmithJoeVWho9_BadManActor>();
        m->deathGuy = Hidden(Picture(go->transform(), name + "Down", {}, {200, 400}, false));
        m->targetRef = Point(root, name + "Stop", {stopX, 60});
        // He is thrown back from the brute and down: a stop at -230 gives -230 * 1.4 = -322, 92
        // further out and 100 lower, turned by 90 degrees. The sign of stopX also picks the turn,
        // so the man on the right mirrors this.
        m->deathRef = Point(root, name + "DeathRef", {stopX * 1.4f, -40}, stopX < 0 ? 90.0f : -90.0f);
        m->travelDuration = travel;
        m->bruteActor = brute;
        m->secondGuy = second;
        m->badGuy1 = gunman1;
        m->badGuy2 = gunman2;
    };
    // Both walk 570 units, but the second takes twice as long, so the brute deals with them 4 s
    // apart. The second's 8 s also sets how long the player has before the gunmen set off.
    badMan("BadMan1", -800, -230, 4.0f, false);
    badMan("BadMan2", 800, 230, 8.0f, true);
}

}  // namespace

void RegisterSmithJoeVWho9(SceneRegistry& registry) {
    registry.Register("SmithJoeVWho9", BuildSmithJoeVWho9);
    // The closet has to be tapped first, as neither weapon can be dragged before that. Both men
    // must be armed by the time the gunmen arrive, not just before they set off.
    content::RegisterSolution("SmithJoeVWho9", "tap Closet\ndrag Gun Smith\ndrag Crossbow Joe\n");
}

}  // namespace stories
