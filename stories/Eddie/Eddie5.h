#pragma once
#include <array>
#include <vector>

#include "base/Task.h"
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class SwipeableItem;

// The getaway: Eddie's car in one of three lanes, the police car copying each lane change 1.5 s
// later, and people walking down the lanes. A person who reaches the car ends the run; one who
// reaches the police car while Eddie is in another lane stops it.
class Eddie5 : public Behaviour {
public:
    AudioClip carSwipeAudio;
    AudioClip dogFight;
    Ref<AudioSource> sirenAS;
    Ref<SwipeableItem> swiper;
    Ref<RectTransform> car;
    Ref<RectTransform> police;
    std::vector<Ref<RectTransform>> carPoses;
    std::vector<Ref<RectTransform>> policePoses;
    std::vector<Ref<RectTransform>> zombiePos;
    std::vector<Ref<RectTransform>> zombieTargetPos;
    Prefab humanPrefab;
    float zombieSpeed = 250.0f;
    float spawnRateMin = 1.0f;
    float spawnRateMax = 2.0f;
    float carY = -170.0f;
    float policeY = -170.0f;

    int curCarPos = 1;
    int curPolicePos = 1;
    float timer = 0.0f;
    float nextSpawnRate = 0.0f;
    std::array<std::vector<Ref<RectTransform>>, 3> humans;
    bool over = false;
    bool win = false;
    bool resetted = false;

protected:
    void Start() override;
    void Update() override;

private:
    void Swipe(int step);
    base::Task<> ChangePolicePos(int lane);
    void Spawn();
    void Res();
};

}  // namespace game
