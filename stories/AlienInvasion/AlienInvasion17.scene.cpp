// The sky over the aliens' space ship: the ship at the top with two damaged UFOs queuing at its
// entrance, a helicopter on the right firing bursts to the left, and on the left the ship's
// defence laser sweeping the middle of the sky. Smith's UFO waits at the bottom left.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion17_HelicopterActor.h"
#include "stories/AlienInvasion/AlienInvasion17_LaserActor.h"
#include "stories/AlienInvasion/AlienInvasion17_SmithsUfoActor.h"
#include "stories/AlienInvasion/AlienInvasion17_SmokeActor.h"
#include "stories/AlienInvasion/AlienInvasion17_SpaceShipActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

void BuildAlienInvasion17() {
    // The ship completes the task by this same string, so the two must stay equal or the task
    // stays open.
    ActorScreen a = BeginActorLevel("AlienInvasion", 17, "alien17_sky", {"infiltrated"});
    Transform* root = a.root;

    GameObject* shipObject = Picture(root, "SpaceShip", {0, 700}, {640, 240}, false);
    auto* ship = shipObject->AddComponent<game::AlienInvasion17_SpaceShipActor>();
    ship->levelActor = a.level;
    // Entrance and repair spot coincide but play two parts: the first becomes a UFO's new parent,
    // the second is where it moves to.
    ship->enterance = Point(root, "ShipEntrance", {0, 560});
    ship->ufoRepairRef = Point(root, "UfoRepairRef", {0, 560});
    ship->queSound = Source(a, "alien17_queue");
    ship->warSound = Source(a, "alien17_war", 4.0f);
    GameObject* smoke = Picture(shipObject->transform(), "ShipSmoke", {-280, 40}, {80, 60}, false);
    auto* drift = smoke->AddComponent<game::AlienInvasion17_SmokeActor>();
    // The smoke is tweened in local positions, so its reference has to hang under the ship as the
    // smoke does. One round takes 1.5 + 0.3 + 1.5 + 0.3 = 3.6 s.
    drift->refPoint = Point(shipObject->transform(), "ShipSmokeRef", {-380, 80});
    drift->smokeMoveDuration = 1.5f;
    drift->smokeDelay = 0.3f;
    GameObject* queued1 = Picture(root, "QueuedUfo1", {290, 520}, {160, 80}, false);
    GameObject* queued2 = Picture(root, "QueuedUfo2", {450, 520}, {160, 80}, false);

    GameObject* smithsUfoObject = Picture(root, "SmithsUfo", {-350, -700}, {200, 100});
    auto* drag = Touchable(smithsUfoObject, Kind::DragAndDrop);
    drag->relatedLevelTaskOfficer = a.tasks;
    // Reaching the dock is not enough: the ship is called only if the UFO has been damaged before.
    drag->targetObject = Point(root, "ShipDock", {0, 460})->gameObject();
    auto* smithsUfo = smithsUfoObject->AddComponent<game::AlienInvasion17_SmithsUfoActor>();
    smithsUfo->relatedLevelTaskOfficer = a.tasks;
    // Stays hidden until GetDamage shows it; the solution below waits for this object by its name.
    smithsUfo->damagedVisuals = Hidden(Picture(smithsUfoObject->transform(), "SmithsUfoDamage", {}, {200, 100}, false));
    smithsUfo->fallRef = Point(root, "SmithsUfoFallRef", {-300, -880}, 40.0f);
    GameObject* hit = Picture(smithsUfoObject->transform(), "SmithsUfoHitSign", {}, {160, 160}, false);
    hit->transform()->SetLocalScale({0, 0, 0});
    smithsUfo->hitSign = hit->transform();
    smithsUfo->spaceShip = ship;
    smithsUfo->ufoDamageSound = Source(a, "alien17_ufo_damage");
    // The order matters: the ship takes the entries in turn and completes the task after the
    // third, which has to be Smith's UFO. The first two also give the waiting places, at x 290 and
    // 450.
    ship->ufoList = {queued1->transform(), queued2->transform(), smithsUfoObject->transform()};
    Point(root, "GrazeSpot", {250, -96});

    GameObject* heli = Picture(root, "Helicopter", {470, 0}, {160, 100}, false);
    auto* helicopter = heli->AddComponent<game::AlienInvasion17_HelicopterActor>();
    // One object is both the picture shown and the rectangle tested. With centred pivots it spans
    // x 70 to 430 and the laser beam -540 to 0, so the gap of 70 between them is narrower than the
    // UFO's 200.
    GameObject* burst = Hidden(Picture(root, "HelicopterBurst", {250, 0}, {360, 40}, false));
    helicopter->bullet = burst;
    helicopter->bulletHit = Hidden(Picture(root, "HelicopterBulletHit", {250, 0}, {120, 120}, false));
    helicopter->bulletRect = burst->rectTransform();
    helicopter->ufoRect = smithsUfoObject->rectTransform();
    helicopter->smithsUfoActor = smithsUfo;

    GameObject* cannon = Picture(root, "LaserCannon", {-500, 0}, {80, 120}, false);
    auto* laser = cannon->AddComponent<game::AlienInvasion17_LaserActor>();
    laser->relatedLevelTaskOfficer = a.tasks;
    laser->levelActor = a.level;
    laser->smithsUfoActor = smithsUfo;
    GameObject* beam = Hidden(Picture(root, "LaserBeam", {-270, 0}, {540, 50}, false));
    laser->laser = beam->transform();
    laser->laserRect = beam->rectTransform();
    // The helicopter tests this same rectangle: contact with its burst marks the damage, contact
    // with the live beam loses the level.
    laser->ufoRect = smithsUfoObject->rectTransform();
    GameObject* ball = Picture(root, "LaserBall", {-470, 0}, {90, 90}, false);
    ball->transform()->SetLocalScale({0, 0, 0});
    laser->laserBall = ball->transform();
    laser->laserBallRef = Point(root, "LaserBallRef", {-470, 0});
    // One cycle lasts 1.0 + 1.5 + 1.0 = 3.5 s, and the beam is live in the last second of it, from
    // 2.5 s to 3.5 s.
    laser->laserRiseDuration = 1.5f;
    laser->laserFrequency = 1.0f;
    laser->startDelay = 1.0f;
    laser->laserSound = Source(a, "alien17_laser", 2.5f);
}

}  // namespace

// Scene and solution go under one name. The wait between the two drags is needed because a UFO
// docked before its damage is marked does not make the ship call the queue in.
void RegisterAlienInvasion17(SceneRegistry& registry) {
    registry.Register("AlienInvasion17", BuildAlienInvasion17);
    // Into the bursts on the right, away from the laser; grazed, up to the ship.
    content::RegisterSolution("AlienInvasion17", "drag SmithsUfo GrazeSpot\nwaitfor SmithsUfoDamage\n"
                                                 "drag SmithsUfo ShipDock\n");
}

}  // namespace stories
