#pragma once
#include "engine/assets/Assets.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class ButtonExtended;

// Digging behind the poster: held, the button lifts the poster and digs; the guard walking past
// the bars must not see it.
class Prison6 : public LevelBase {
public:
    AudioClip hitAudio;
    AudioClip paperAudio;
    float guardMoveDur = 2.0f;
    float guardWaitDur = 2.0f;
    float armAngle = -61.0f;
    float armMoveDur = 0.5f;
    Ref<RectTransform> guard;
    Ref<RectTransform> guardTarget;
    Ref<Transform> disclamer;
    float guardXMax = 143.0f;
    float guardXMin = 143.0f;
    Ref<Transform> arm;
    Ref<Transform> hole;
    Ref<ButtonExtended> btn;
    Ref<GameObject> poster1;
    Ref<GameObject> poster2;
    Ref<GameObject> face1;
    Ref<GameObject> face2;
    float maxVal = 6.0f;
    float curVal = 0.0f;

protected:
    void Start() override;
    void Update() override;

private:
    void Pressed();
    void Released();

    Vector3 guardPos;
    int i = 0;
};

}  // namespace game
