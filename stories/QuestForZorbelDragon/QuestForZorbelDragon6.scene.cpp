// Ned locked in a cage, two Vikings on guard in front of it; above them a log hangs from two
// ropes. Arya's sword lies at her feet. Cut loose, the log rolls through the guards, one of whom
// drops the cage's key.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "game/officers/RootOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon6_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon6_CageActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon6_KeyActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon6_LockActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon6_NedActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon6_RopeActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon6_SwordActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon6_TimberActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon6_TimberDetectorOfficer.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon6_VikingActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

// The references form a chain: sword to ropes and log, log to guards, second guard to key, key to
// lock, lock to cage, cage to Ned, Ned to Arya. Each target has to exist before it is stored, so
// the cage's end of the chain is built first and the sword last.
void BuildQuestForZorbelDragon6() {
    ActorScreen a = BeginActorLevel("QuestForZorbelDragon", 6, "quest6_camp", {"NedFree"});
    Transform* root = a.root;

    // The cage on the right, its padlock on the door.
    GameObject* cageObject = Group(root, "Cage", {300, 150}, {440, 560});
    auto* cage = cageObject->AddComponent<game::QuestForZorbelDragon6_CageActor>();
    GameObject* nedObject = Group(root, "Ned", {300, 150}, {200, 420});
    auto* ned = nedObject->AddComponent<game::QuestForZorbelDragon6_NedActor>();
    ned->levelActor = a.level;
    ned->nedSlave = Picture(nedObject->transform(), "NedCaged", {}, {200, 420}, false);
    // NedFree hangs from the root and not from Ned's group, so its {60, 40} is a place in the
    // level, to the left of the cage's centre.
    ned->nedFree = Hidden(Picture(root, "NedFree", {60, 40}, {200, 420}, false));
    ned->nedHappy = Source(a, "quest6_ned_happy");
    cage->nedActor = ned;
    cage->doorClosed = Picture(cageObject->transform(), "CageDoorClosed", {}, {440, 560}, false);
    // The open door's centre is 260 to the left, beyond half the width of the 440 wide cage, which
    // is 220.
    cage->doorOpened = Hidden(Picture(cageObject->transform(), "CageDoorOpened", {-260, 0}, {80, 560}, false));
    GameObject* lockObject = Group(root, "Lock", {100, 100}, {90, 110});
    auto* lock = lockObject->AddComponent<game::QuestForZorbelDragon6_LockActor>();
    lock->lockOn = Picture(lockObject->transform(), "LockOn", {}, {90, 110}, false);
    lock->lockOff = Hidden(Picture(lockObject->transform(), "LockOff", {}, {90, 110}, false));
    lock->cageActor = cage;

    GameObject* aryaObject = Group(root, "Arya", {-400, -120}, {200, 420});
    auto* arya = aryaObject->AddComponent<game::QuestForZorbelDragon6_AryaActor>();
    arya->normal = Picture(aryaObject->transform(), "AryaNormal", {}, {200, 420}, false);
    arya->happy = Hidden(Picture(aryaObject->transform(), "AryaHappy", {}, {200, 420}, false));
    // The same place as Arya herself, so a jump ends where it began; the upper point is 80 higher,
    // from -120 to -40.
    arya->jumpRef1 = Point(root, "AryaJumpRef1", {-400, -120});
    arya->jumpRef2 = Point(root, "AryaJumpRef2", {-400, -40});
    ned->aryaActor = arya;

    // The key hangs from the second guard's belt until he drops it.
    GameObject* keyObject = nullptr;
    // Created before the guards because the loop below gives it their bodies; its own rectangle
    // follows once the log exists.
    auto* timberDetector = Group(root, "TimberDetectorOfficer")->AddComponent<game::QuestForZorbelDragon6_TimberDetectorOfficer>();
    game::QuestForZorbelDragon6_VikingActor* vikings[2];
    const float at[] = {-180.0f, 40.0f};
    for (int i = 0; i < 2; ++i) {
        std::string n = "Viking" + std::to_string(i + 1);
        GameObject* vikingObject = Group(root, n, {at[i], -480}, {160, 320});
        Transform* v = vikingObject->transform();
        auto* viking = vikingObject->AddComponent<game::QuestForZorbelDragon6_VikingActor>();
        GameObject* body = Picture(v, n + "Body", {}, {120, 300}, false);
        // The detector knows a guard by his body's rectangle, and RootOfficer keeps the way from
        // that body back to the group with the actor.
        body->AddComponent<game::RootOfficer>()->root = v;
        (i == 0 ? timberDetector->viking1 : timberDetector->viking2) = body->rectTransform();
        viking->levelActor = a.level;
        viking->firstViking = i == 0;
        // Both guards get the sound source, but only the first has withSound set, so one knock is
        // heard for the two.
        viking->withSound = i == 0;
        viking->eyeBrow1 = Picture(v, n + "EyeBrow1", {0, 110}, {90, 18}, false);
        viking->eyeBrow2 = Hidden(Picture(v, n + "EyeBrow2", {0, 116}, {90, 18}, false));
        viking->deathPosYRef = Point(root, n + "DeathPosYRef", {0, 350});
        // The guards part to opposite sides, the first towards x -470 and the second towards 470,
        // at the same height.
        viking->deathPosRef = Point(root, n + "DeathPosRef", {i == 0 ? -470.0f : 470.0f, -820});
        viking->helmet = Picture(v, n + "Helmet", {0, 170}, {110, 70}, false)->transform();
        viking->shield = Picture(v, n + "Shield", {60, 0}, {100, 140}, false)->transform();
        viking->helmetRef = Point(root, n + "HelmetRef", {-330, -740}, 160);
        viking->shieldRef = Point(root, n + "ShieldRef", {200, -760}, 90);
        viking->vikingHit = Source(a, "quest6_viking_hit");
        // Only the second guard carries the key. It is a child of his group, so it moves with him
        // until it is dropped.
        if (i == 1) keyObject = Picture(v, "Key", {-50, -60}, {120, 60});
        vikings[i] = viking;
    }
    // The key starts out not interactable; FallOnTheGround switches that on when the fall has
    // ended. Its target is the lock's group, which LockOn fills exactly.
    Touchable(keyObject, Kind::DragAndDrop, false)->targetObject = lockObject;
    keyObject->GetComponent<game::InteractibleObjectActor>()->getBackToStartPoint = true;
    auto* key = keyObject->AddComponent<game::QuestForZorbelDragon6_KeyActor>();
    key->lockActor = lock;
    key->keyFallRef = Point(root, "KeyFallRef", {-40, -700}, 20);
    // The two lock points are 20 apart in x, and the key's turning is a move to and fro between
    // them. Both are children of the root, like the lock, so their coordinates compare directly
    // with its {100, 100}.
    key->keyLockRef1 = Point(root, "KeyLockRef1", {40, 100}, 0);
    key->keyLockRef2 = Point(root, "KeyLockRef2", {60, 100}, 0);
    key->keyUnlockSound = Source(a, "quest6_key_unlock", 0.3f, true);
    // Set after the loop, when the key's actor exists; the first guard is given no key.
    vikings[1]->keyActor = key;

    // The log over the guards, on its two ropes; its front end knocks the guards away.
    GameObject* timberObject = Picture(root, "Timber", {-200, 560}, {520, 110}, false);
    auto* timber = timberObject->AddComponent<game::QuestForZorbelDragon6_TimberActor>();
    timber->levelActor = a.level;
    timber->vikingActor1 = vikings[0];
    timber->vikingActor2 = vikings[1];
    // Both points lie close to the guards' height of -480. The way from x -560 to 900 meets the
    // guard at -180 before the one at 40, which gives the order of the knocks.
    timber->timberRef1 = Point(root, "TimberRef1", {-560, -500});
    timber->timberRef2 = Point(root, "TimberRef2", {900, -500});
    timber->circle = Picture(timberObject->transform(), "TimberEnd", {260, 0}, {110, 110}, false)->transform();
    timber->lineContainer = Group(timberObject->transform(), "TimberLines")->transform();
    timber->fallRoll = Source(a, "quest6_fall_roll", 2.5f);
    // An area without a picture at the log's right end: centred at 230 and 80 wide, it reaches
    // 270, a little past the log's own end at 260.
    GameObject* front = Group(timberObject->transform(), "TimberFront", {230, 0}, {80, 110});
    timberDetector->detector = front->rectTransform();

    game::QuestForZorbelDragon6_RopeActor* ropes[2];
    // The ropes hang 200 to either side of the log's centre at x -200.
    const float ropeX[] = {-400.0f, 0.0f};
    for (int i = 0; i < 2; ++i) {
        std::string n = "Rope" + std::to_string(i + 1);
        GameObject* ropeObject = Group(root, n, {ropeX[i], 760}, {30, 300});
        ropes[i] = ropeObject->AddComponent<game::QuestForZorbelDragon6_RopeActor>();
        ropes[i]->rope1 = Picture(ropeObject->transform(), n + "Whole", {}, {20, 300}, false);
        // The cut piece keeps the upper end of the whole rope: 80 + 140 / 2 gives 150, the same as
        // 300 / 2.
        ropes[i]->rope2 = Hidden(Picture(ropeObject->transform(), n + "Cut", {0, 80}, {20, 140}, false));
    }

    GameObject* swordObject = Picture(root, "Sword", {-330, -800}, {140, 140});
    Touchable(swordObject, Kind::Touch);
    auto* sword = swordObject->AddComponent<game::QuestForZorbelDragon6_SwordActor>();
    // Sword and blade share the point {-200, 740}, midway between the ropes at x -400 and 0 and
    // within their height.
    sword->swordRef1 = Point(root, "SwordRef1", {-200, 740}, 30);
    sword->swordSwipeObj = Picture(swordObject->transform(), "SwordBlade", {}, {420, 50}, false)->transform();
    sword->swordSwipeObjRef = Point(root, "SwordSwipeObjRef", {-200, 740}, -40);
    sword->ropeActor1 = ropes[0];
    sword->ropeActor2 = ropes[1];
    sword->timberActor = timber;
    sword->swordSwing = Source(a, "quest6_sword_swing");
    // Arya holds the sword because GetHappy destroys it when Ned is out.
    arya->sword = swordObject;
}

}  // namespace

// Scene and solution are registered under the same name. The script repeats the drag every 0.3 s,
// because the key cannot be taken until the log has reached the second guard and the fall is over.
void RegisterQuestForZorbelDragon6(SceneRegistry& registry) {
    registry.Register("QuestForZorbelDragon6", BuildQuestForZorbelDragon6);
    // The key can be taken once it lies on the ground.
    content::RegisterSolution("QuestForZorbelDragon6",
                              "tap Sword\nwhile QuestForZorbelDragon6\ndrag Key LockOn\nwait 0.3\nend\n");
}

}  // namespace stories
