// The landed UFO's hatch with a round combination dial beside it, its notch to be turned to the
// mark; a woodpecker sits on a branch, and Agent Smith waits by the hatch.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/ALienInvasion6_UfoActor.h"
#include "stories/AlienInvasion/AlienInvasion6_BirdActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// Pictures come first, then the actors that refer to them. The dial is set up before the bird
// exists, so the link between the two is made at the very end.
void BuildAlienInvasion6() {
    ActorScreen a = BeginActorLevel("AlienInvasion", 6, "alien6_ufo_hatch", {"DoorOpened"});
    Transform* root = a.root;

    Picture(root, "Hatch", {120, -120}, {520, 760}, false);
    // It has the same place and size as Hatch. The bird shows it when the lock is picked and
    // leaves Hatch itself active, so the open picture has to cover the closed one.
    GameObject* doorOpen = Hidden(Picture(root, "HatchOpen", {120, -120}, {520, 760}, false));
    // Index 0 is the locked look and index 1 the unlocked one; the bird gets them in that order
    // below, so the names here must keep it.
    std::vector<Ref<GameObject>> lock1 = Looks(root, {"Lock1", "Unlock1"}, {300, -60}, {90, 120});
    std::vector<Ref<GameObject>> lock2 = Looks(root, {"Lock2", "Unlock2"}, {300, -190}, {90, 120});

    GameObject* smith = Picture(root, "Smith", {-330, -560}, {280, 520}, false);
    std::vector<Ref<GameObject>> faces = Looks(smith->transform(), {"SmithFace1", "SmithFace2"}, {0, 190}, {140, 140});
    std::vector<Ref<GameObject>> arms = Looks(smith->transform(), {"SmithArm1", "SmithArm2"}, {120, 20}, {80, 220});

    // The dial: a clear touch area holding the dial as it stands and as it is once matched.
    GameObject* dialObject = Picture(root, "Dial", {-200, 260}, {340, 340});
    dialObject->GetComponent<Image>()->SetColor({1, 1, 1, 0});
    Touchable(dialObject, Kind::Slide);
    Picture(root, "DialMark", {-200, 450}, {40, 40}, false);
    auto* dial = dialObject->AddComponent<game::ALienInvasion6_UfoActor>();
    dial->wheel1 = Picture(dialObject->transform(), "Wheel1", {}, {300, 300}, false)->transform();
    GameObject* wheel2 = Hidden(Picture(dialObject->transform(), "Wheel2", {}, {300, 300}, false));
    // The matched look is already turned by 150 degrees about z while it is hidden.
    wheel2->transform()->SetLocalEulerAngles({0, 0, 150});
    dial->wheel2 = wheel2->transform();
    dial->zAcceptedDiff = 10.0f;
    dial->key = Hidden(Picture(root, "Key", {300, 40}, {80, 140}, false));
    dial->clickSound = Source(a, "alien6_click");
    dial->relatedLevelTaskOfficer = a.tasks;
    // No actor here uses this point; the solution script names it as the end of the dial's drag.
    // It lies straight below the dial, from y 260 to -160, a pull of 420 units.
    Point(root, "DialSlideEnd", {-200, -160});

    Picture(root, "Branch", {-330, 620}, {420, 60}, false);
    GameObject* birdObject = Picture(root, "Bird", {-360, 700}, {170, 150});
    // The task name is the one given to BeginActorLevel above, so change both together.
    auto* birdInput = Touchable(birdObject, Kind::DragAndDrop, false, "DoorOpened");
    birdInput->targetObject = Point(root, "LockSpot", {300, -120})->gameObject();
    birdInput->getBackToStartPoint = true;
    auto* bird = birdObject->AddComponent<game::AlienInvasion6_BirdActor>();
    // The three stops lie to the right of the locks: the first level with lock 1 at y -60, the
    // second about halfway, the third level with lock 2 at y -190. The bird visits them in this
    // order.
    bird->lockRef1 = Point(root, "LockRef1", {380, -60});
    bird->lockRef2 = Point(root, "LockRef2", {400, -120});
    bird->lockRef3 = Point(root, "LockRef3", {380, -190});
    bird->doorOpen = doorOpen;
    bird->smithFace1 = faces[0];
    bird->smithFace2 = faces[1];
    bird->smithArm1 = arms[0];
    bird->smithArm2 = arms[1];
    bird->lock1 = lock1[0];
    bird->unlock1 = lock1[1];
    bird->lock2 = lock2[0];
    bird->unlock2 = lock2[1];
    // 2.25 equals the length of the bird's picking in seconds: three moves of 0.25 s, looped three
    // times. Keep it in step with UnlockProcess.
    bird->lockPickSound = Source(a, "alien6_lock_pick", 2.25f);
    bird->openDoorSound = Source(a, "alien6_door_open");
    dial->birdActor = bird;
}

}  // namespace

void RegisterAlienInvasion6(SceneRegistry& registry) {
    // The scene name is the same here and in the solution, and the script finds objects by the
    // names given in the builder, so a renamed object has to be renamed there too.
    registry.Register("AlienInvasion6", BuildAlienInvasion6);
    // Turned far enough, the dial clicks and stops; then the key shows.
    content::RegisterSolution("AlienInvasion6", "drag Dial DialSlideEnd 1.0\nwaitfor Key\ndrag Bird LockSpot\n");
}

}  // namespace stories
