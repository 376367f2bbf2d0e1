#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class SwipeableItem;

// She balances on one leg and keeps tipping over: swipe against the tilt to bring her back, and
// keep her up for ten seconds.
class Fitness16 : public LevelBase {
public:
    AudioClip touchAudio;
    Ref<SwipeableItem> btnL;
    Ref<SwipeableItem> btnR;
    std::vector<Ref<Transform>> items;
    float angle = 0.0f;
    float angleMax = 45.0f;
    float angleMin = -60.0f;
    float speed = 10.0f;
    bool isLeft = true;  // the drift makes the angle grow
    float timer = 0.0f;
    float timerMax = 10.0f;

protected:
    void Start() override;
    void Update() override;

private:
    void Drift(bool left);
};

}  // namespace game
