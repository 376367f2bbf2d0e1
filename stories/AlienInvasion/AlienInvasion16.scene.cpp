// Space: three enemy UFOs hang in the sky, the first low on the left, the second low on the
// right, the third high on the right. Smith's UFO waits at the bottom; two marked spots below the
// enemies are where it can fire from, straight up.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion16_LaserActor.h"
#include "stories/AlienInvasion/AlienInvasion16_SmithsUfoActor.h"
#include "stories/AlienInvasion/AlienInvasion16_UfoActor.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;
using namespace stories::agentbubba;

void BuildAlienInvasion16() {
    ActorScreen a = BeginActorLevel("AlienInvasion", 16, "alien16_space", {"UfosDestroyed"});
    Transform* root = a.root;

    // Each enemy passes the beam on from its muzzle: the first to the right, the second and the
    // third upward and to the left.
    struct Enemy {
        Vector2 at;
        float muzzleTurn;
        Vector2 fallen;
    };
    const Enemy enemies[] = {{{-300, -150}, 0.0f, {-360, -860}}, {{250, -150}, 90.0f, {200, -880}},
                             {{250, 500}, 180.0f, {420, -850}}};
    GameObject* laserObject = Group(root, "Laser", {0, -900}, {10, 10});
    laserObject->transform()->SetLocalScale({0, 0, 0});
    auto* laser = laserObject->AddComponent<game::AlienInvasion16_LaserActor>();
    laser->relatedLevelTaskOfficer = a.tasks;
    laser->levelActor = a.level;
    for (int i = 0; i < 3; ++i) {
        const std::string n = "EnemyUfo" + std::to_string(i + 1);
        GameObject* go = Picture(root, n, enemies[i].at, {240, 140}, false);
        auto* ufo = go->AddComponent<game::AlienInvasion16_UfoActor>();
        ufo->smoke = Hidden(Picture(go->transform(), n + "Smoke", {0, 90}, {120, 80}, false));
        ufo->fallEffect = Hidden(Picture(go->transform(), n + "Fire", {0, -60}, {120, 80}, false));
        ufo->muzzle = Point(go->transform(), n + "Muzzle", {}, enemies[i].muzzleTurn)->gameObject();
        ufo->fallRef = Point(root, n + "FallRef", enemies[i].fallen, 150.0f);
        laser->targetUfoList.push_back(go->rectTransform());
    }
    GameObject* tip = Picture(laserObject->transform(), "LaserBeam", {}, {80, 80}, false);
    laser->laser = tip->transform();
    laser->laserRect = tip->rectTransform();
    laser->laserEndPoint = Point(laserObject->transform(), "LaserEndPoint", {1400, 0});
    laser->hitSignPos = Point(tip->transform(), "HitSignPos", {40, 0});
    GameObject* hitSign = Picture(root, "HitSign", {}, {120, 120}, false);
    hitSign->transform()->SetLocalScale({0, 0, 0});
    laser->hitSign = hitSign;
    laser->laserTravelDuration = 1.2f;
    for (int i = 0; i < 4; ++i) laser->laserSounds.push_back(Source(a, "alien16_laser" + std::to_string(i)));

    // Dropped on a spot, Smith's UFO hovers just above it and fires upward.
    GameObject* spotLeft = Picture(root, "AimSpotLeft", {-300, -600}, {160, 40}, false);
    GameObject* spotRight = Picture(root, "AimSpotRight", {250, -600}, {160, 40}, false);
    GameObject* smithsUfoObject = Picture(root, "SmithsUfo", {0, -820}, {220, 110});
    auto* drag = Touchable(smithsUfoObject, Kind::DragAndDrop);
    drag->multipleTargetObjects = {spotLeft, spotRight};
    drag->getBackToStartPoint = true;
    auto* smithsUfo = smithsUfoObject->AddComponent<game::AlienInvasion16_SmithsUfoActor>();
    smithsUfo->muzzle = Point(smithsUfoObject->transform(), "SmithsUfoMuzzle", {0, 60}, 90.0f);
    smithsUfo->laserActor = laser;
}

}  // namespace

void RegisterAlienInvasion16(SceneRegistry& registry) {
    registry.Register("AlienInvasion16", BuildAlienInvasion16);
    content::RegisterSolution("AlienInvasion16", "drag SmithsUfo AimSpotLeft\nwaitfor EnemyUfo3Fire\n");
}

}  // namespace stories
