#pragma once
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class ButtonExtended;
class TriggerEmitter;

// The helicopter flies in to lift the tank away; while it hangs at the tank the agent's left leg
// kicks the tank into it. The right leg, or a helicopter that gets away, loses.
class Agent18 : public LevelBase {
public:
    AudioClip hitAudio;
    Ref<GameObject> tank;
    Ref<GameObject> tankLeft;
    Ref<GameObject> tankRight;
    Ref<ButtonExtended> legLeft;
    Ref<ButtonExtended> legRight;
    Ref<GameObject> agent;
    Ref<GameObject> agentDead;
    Ref<TriggerEmitter> copter;
    float copterSpeed = 150.0f;
    bool isTouching = false;
    Ref<GameObject> exp;

protected:
    void Start() override;
    void Update() override;

private:
    void OnLeft();
    void OnRight();

    Ref<RectTransform> copterRT;
};

}  // namespace game
