#pragma once
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

// A storm: the ship heels towards the side the crew stood at last; the crew runs from rail to
// rail to keep her within 25 degrees until the storm has passed.
class CaptainMary7 : public LevelBase {
public:
    static constexpr float kMaxTilt = 25.0f;
    static constexpr float kCrewY = -47.5f;

    Ref<RectTransform> guys;
    Ref<RectTransform> ship;
    float guysXMax = 302.0f;
    float guysXMin = -302.0f;
    float fallSpeed = 10.0f;
    bool isRight = true;
    float timer = 0.0f;
    float timerMax = 15.0f;

protected:
    void LateUpdate() override;

private:
    void End();
};

}  // namespace game
