// A village in a valley at the bottom right; meteors streak in from the top left over low hills.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "game/kit/ExplosionFX.h"
#include "game/kit/SwipeableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "puzzles/Level284.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

PrefabOf<game::ExplosionFX> Level284Explosion() {
    Prefab picture = PicturePrefab("Explosion", {220, 220});
    // The builder captures the picture prefab by value, so it can still make explosions after this
    // function has returned.
    return PrefabOf<game::ExplosionFX>(Prefab("Explosion", [picture] {
        GameObject* go = picture.builder()();
        Explosion(go, "level284_boom", 0.5f);
        return go;
    }));
}

void BuildLevel284() {
    LevelScreen s = BeginLevel("level284_valley");
    auto* level = s.level->AddComponent<game::Level284>();
    level->meteorSpeed = 250.0f;
    Hitbox(Picture(s.root, "village", {350, -620}, {400, 260}, false));
    GameObject* high = Picture(s.root, "MountainsHigh", {80, -380}, {520, 640}, false);
    // The zone hangs on the raised mountains and is active only with them, so meteors pass over
    // the low hills until the swipe.
    Zone(high->transform(), "mountains", {0, 0}, {500, 620});
    level->mountainsHigh = high;
    GameObject* low = Picture(s.root, "MountainsLow", {80, -560}, {520, 280});
    level->mountainsLow = Swipes(low, 45, 135, 120);
    GameObject* way = Group(s.root, "MeteorWay", {0, 0}, {20, 20});
    // Turns the right axis, which Level284 uses as the flight direction, to 30 degrees below the
    // horizontal. The vector d below is the same direction, (cos 30, -sin 30), and must change
    // with it.
    way->transform()->SetLocalEulerAngles({0, 0, -30});
    level->dir = way->transform();
    // Each meteor heads for the village from further up the same slanting line.
    const Vector2 d{0.8660254f, -0.5f};
    for (int i = 0; i < 4; ++i) {
        const float back = 1200.0f + 150.0f * i;
        // Steps back from the village along d, then 30 units to alternate sides. Meteor 1 starts
        // at about (-704, -46); each next one is 150 units further back, 0.6 s later at speed 250.
        const Vector2 at = Vector2{350, -620} - d * back + Vector2{0.5f, 0.8660254f} * ((i % 2) * 60.0f - 30.0f);
        level->meteors.push_back(Emitter(Picture(s.root, "Meteor" + std::to_string(i + 1), at, {90, 90}, false)));
    }
    level->explosionFxPrefab = Level284Explosion();
    level->ses = Sound("level284_boom", 0.6f);
}

}  // namespace

void RegisterLevel284(SceneRegistry& registry) {
    registry.Register("Level284", BuildLevel284);
    content::RegisterSolution("Level284", "swipe MountainsLow up 300\n");
}

}  // namespace stories
