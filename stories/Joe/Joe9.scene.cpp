// A three-lane road out of town: zombies and people run down the lanes at Joe's car, which the
// player swipes from lane to lane. Ten zombies under the wheels win; one person loses.
#include <string>

#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "engine/core/RectTransform.h"
#include "game/kit/SwipeableItem.h"
#include "stories/Joe/Joe9.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildJoe9() {
    constexpr float kLaneX[] = {-300, 0, 300};
    constexpr float kCarY = -560;    // the car's centre
    constexpr float kHitY = -470;    // the car's line, about its bonnet
    constexpr float kStartY = 1060;  // just above the screen
    LevelScreen s = BeginLevel("joe9_road");
    Transform* root = s.level->transform();
    auto* level = s.level->AddComponent<game::Joe9>();
    for (int i = 0; i < 3; ++i) {
        std::string n = std::to_string(i);
        level->carPoses[i] = Group(root, "CarPos" + n, {kLaneX[i], kCarY})->rectTransform();
        level->zombiePos[i] = Group(root, "LaneStart" + n, {kLaneX[i], kStartY})->rectTransform();
        // The lanes end at the car's line: whoever gets past the car is off the road.
        level->zombieTargetPos[i] = Group(root, "LaneEnd" + n, {kLaneX[i], kHitY})->rectTransform();
    }
    GameObject* car = Picture(root, "Car", {kLaneX[1], kCarY}, {220, 400});
    Swipes(car, -60.0f, 60.0f, 60.0f);                 // to the right: a lane up the index
    auto* swiper = Swipes(car, 120.0f, 240.0f, 60.0f);  // to the left: a lane down
    level->swiper = swiper;
    level->car = car->rectTransform();
    level->carY = kHitY;
    level->spawnRateMin = 0.4f;
    level->spawnRateMax = 0.6f;
    level->zombiePrefab = PicturePrefab("Zombie", {150, 180});
    level->humanPrefab = PicturePrefab("Human", {150, 180});
    level->zombieHitAudio = Sound("joe9_zombie_hit", 0.5f);
    level->carSwipeAudio = Sound("joe9_car_swerve", 0.4f);
}

// The player's way: keep a finger on the foremost person (they come down at one speed, so the
// oldest is the lowest). Once that person is in front of the car, the finger lands on the car and
// the drag swerves it aside, to the right or, from the right lane, to the left. Zombies are hit
// wherever the car happens to be. Anyone who gets past the car leaves the road, so a lane the car
// swerves into never holds someone already under its wheels.
// The moves go on until the level is decided; the ten zombies usually come in well under a minute.
std::string Joe9Solution() {
    return "while Joe9\n"
           "drag Human(Clone) 1080,540 0.05\n"
           "drag Human(Clone) 0,540 0.05\n"
           "end\n";
}

}  // namespace

void RegisterJoe9(SceneRegistry& registry) {
    registry.Register("Joe9", BuildJoe9);
    content::RegisterSolution("Joe9", Joe9Solution());
}

}  // namespace stories
