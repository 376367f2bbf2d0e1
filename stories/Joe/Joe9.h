#pragma once
#include <array>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class SwipeableItem;

// The car on three lanes: zombies and humans walk down the lanes towards the car, which the
// player swipes from lane to lane. Ten zombies hit win; one human hit loses.
class Joe9 : public Behaviour {
public:
    // Option 0 moves the car one lane up the index, option 1 one lane down.
    Ref<SwipeableItem> swiper;
    Ref<RectTransform> car;
    std::array<Ref<RectTransform>, 3> carPoses;
    int curCarPos = 1;
    // A walker below this line on the car's lane is hit.
    float carY = -170.0f;
    std::array<Ref<RectTransform>, 3> zombiePos, zombieTargetPos;  // start and end of each lane
    float zombieSpeed = 250.0f;
    float spawnRateMin = 1.0f, spawnRateMax = 2.0f;
    float timer = 0.0f, nextSpawnRate = 0.0f;
    Prefab zombiePrefab, humanPrefab;  // canvas elements
    std::array<std::vector<Ref<RectTransform>>, 3> zombies, humans;  // per lane, oldest first
    int count = 0;
    AudioClip zombieHitAudio, carSwipeAudio;
    bool over = false;
    bool resetted = false;

protected:
    void Start() override;
    void Update() override;

private:
    void OnSwipeUp();
    void OnSwipeDown();
    void MoveCar(int step);
    void Spawn();
};

}  // namespace game
