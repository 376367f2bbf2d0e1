#pragma once
#include <array>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class RectTransform;
}

namespace game {

class SwipeableItem;
class TriggerEmitter;

// The car in three lanes: walkers come down the road and must get past, bats creep up at the car
// and fall to the arrow it shoots down its lane every two seconds.
class SmithJoe25 : public LevelBase {
public:
    Ref<RectTransform> car;
    std::vector<Ref<RectTransform>> carPoses;
    int curCarPos = 1;
    float carY = -170.0f;
    Ref<SwipeableItem> swiper;
    Prefab humanPrefab;
    std::vector<Ref<RectTransform>> zombiePos, zombieTargetPos;
    float zombieSpeed = 250.0f;
    float spawnRateMin = 1.0f, spawnRateMax = 2.0f;
    float timer = 0.0f, nextSpawnRate = 0.0f;
    std::array<std::vector<Ref<RectTransform>>, 3> humans;
    int count = 0, countMax = 8;
    std::vector<Ref<RectTransform>> bats;
    float batSpeed = 50.0f;
    Ref<TriggerEmitter> arrow;
    Ref<RectTransform> arrowRT;
    Ref<Transform> arrowParent;
    AudioClip crashAudio, killAudio, shootAudio, carSwipeAudio;

protected:
    void Start() override;
    void Update() override;

private:
    void MoveCar(int step);
    Routine ShootArrow();
    Vector2 Direction(int lane, bool up) const;
};

}  // namespace game
