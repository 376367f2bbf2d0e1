// A courtyard: a gunner on the right sprays the yard with his machine gun, the brute waits by
// the gate on the left, Eddie Baddie hides behind a crate at the bottom left, and Smith and Joe
// crouch at the bottom.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho10_BadGuyActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho10_BruteActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho10_EddieBaddieActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho10_JoeActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho10_SmithActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

void BuildSmithJoeVWho10() {
    ActorScreen a = BeginActorLevel("SmithJoeVWho", 10, "sjv10_courtyard", {});
    Transform* root = a.root;

    // The gunner and his gun, with the muzzle flashes at its end.
    GameObject* gunnerObject = Group(root, "Gunner", {340, 300}, {260, 460});
    Picture(gunnerObject->transform(), "GunnerBody", {}, {240, 440}, false);
    auto* gunner = gunnerObject->AddComponent<game::SmithJoeVWho10_BadGuyActor>();
    gunner->face1 = Picture(gunnerObject->transform(), "GunnerFace1", {0, 160}, {130, 120}, false);
    gunner->face2 = Hidden(Picture(gunnerObject->transform(), "GunnerFace2", {0, 160}, {130, 120}, false));
    gunner->mGRef1 = Point(root, "MachineGunRef1", {220, 260});
    gunner->mGRef2 = Point(root, "MachineGunRef2", {235, 260});
    gunner->machineGun = Picture(root, "MachineGun", {220, 260}, {240, 80}, false)->transform();
    GameObject* flashes = Group(root, "MuzzleFlashes", {70, 260}, {120, 120});
    for (int i = 0; i < 3; ++i)
        Hidden(Picture(flashes->transform(), "MuzzleFlash" + std::to_string(i + 1), {-25.0f * i, 0}, {80, 80}, false));
    gunner->fireEffectContainer = flashes->transform();
    gunner->levelActor = a.level;
    gunner->miniGunSound = Source(a, "sjv10_minigun", 1.0f, true);
    gunner->heySound = Source(a, "sjv10_hey");

    // The brute by the gate, one arm to beckon with.
    GameObject* bruteObject = Group(root, "Brute", {-330, 150}, {280, 480});
    Transform* b = bruteObject->transform();
    Picture(b, "BruteBody", {}, {260, 460}, false);
    auto* brute = bruteObject->AddComponent<game::SmithJoeVWho10_BruteActor>();
    brute->arm = Picture(b, "BruteArm", {130, 60}, {60, 200}, false)->transform();
    brute->armRef1 = Point(root, "BruteArmRef1", {}, 20);
    brute->armRef2 = Point(root, "BruteArmRef2", {}, 70);
    brute->leftArm1 = Picture(b, "BruteLeftArm1", {-130, 40}, {60, 200}, false);
    brute->leftArm2 = Hidden(Picture(b, "BruteLeftArm2", {-130, 40}, {60, 200}, false));
    brute->leftArm3 = Picture(b, "BruteLeftArm3", {-140, -40}, {60, 80}, false);
    brute->targetRef = Point(root, "BruteOut", {-820, 150});
    brute->levelActor = a.level;

    // Smith and Joe crouch at the bottom; the brute takes them at his feet.
    auto mate = [&](const std::string& name, Vector2 at, Vector2 spot, Vector2 out) {
        GameObject* go = Picture(root, name, at, {180, 300});
        auto* touch = Touchable(go, Kind::DragAndDrop, false);
        touch->targetObject = Point(root, name + "ByTheBrute", spot)->gameObject();
        touch->getBackToStartPoint = true;
        return std::pair{go, Point(root, name + "Out", out)};
    };
    auto [smithObject, smithOut] = mate("Smith", {-60, -560}, {-420, -160}, {-820, -160});
    auto* smith = smithObject->AddComponent<game::SmithJoeVWho10_SmithActor>();
    smith->targetRef = smithOut;
    smith->bruteActor = brute;
    smith->levelActor = a.level;
    smith->tipToeSound = Source(a, "sjv10_tiptoe");
    auto [joeObject, joeOut] = mate("Joe", {160, -560}, {-200, -160}, {-820, -60});
    auto* joe = joeObject->AddComponent<game::SmithJoeVWho10_JoeActor>();
    joe->targetRef = joeOut;
    joe->bruteActor = brute;
    brute->smithActor = smith;
    brute->joeActor = joe;

    // Eddie Baddie behind his crate; his spot is beside the gunner.
    Picture(root, "Crate", {-330, -700}, {240, 200}, false);
    GameObject* eddieObject = smithjoevwho::TouchArea(root, "EddieBaddie", {-330, -580}, {200, 320});
    Picture(eddieObject->transform(), "EddieBaddie1", {}, {200, 320}, false);
    auto* eddieTouch = Touchable(eddieObject, Kind::DragAndDrop);
    eddieTouch->targetObject = Point(root, "EddieSpot", {360, -80})->gameObject();
    eddieTouch->getBackToStartPoint = true;
    auto* eddie = eddieObject->AddComponent<game::SmithJoeVWho10_EddieBaddieActor>();
    eddie->eddie2 = Hidden(Picture(eddieObject->transform(), "EddieBaddie2", {}, {200, 320}, false));
    eddie->badGuyActor = gunner;
    eddie->bruteActor = brute;
}

}  // namespace

void RegisterSmithJoeVWho10(SceneRegistry& registry) {
    registry.Register("SmithJoeVWho10", BuildSmithJoeVWho10);
    // Smith and Joe can be moved once the brute beckons.
    content::RegisterSolution("SmithJoeVWho10", "drag EddieBaddie EddieSpot\nwhile SmithJoeVWho10\n"
                                                "drag Smith SmithByTheBrute\ndrag Joe JoeByTheBrute\nwait 0.2\nend\n");
}

}  // namespace stories
