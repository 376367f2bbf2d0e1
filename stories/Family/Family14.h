#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class RotateableItem;

// The arms: turn both down, then stretch them by their handles so that both are long enough
// when the level's animation ends.
class Family14 : public Behaviour {
public:
    AudioClip slideAudio;
    AudioClip moveAudio;
    Ref<RotateableItem> armL;
    Ref<RotateableItem> armR;
    Ref<RectTransform> armL2;
    Ref<RectTransform> armLBtn;
    Ref<RectTransform> armRBtn;
    Ref<Transform> armRBtnResetPos;
    Ref<Transform> armLBtnResetPos;
    Ref<RectTransform> armR2;
    float armMinWidth = 0.0f;
    float armMaxWidth = 400.0f;
    bool isDone = false;
    float btnStartX = 0.0f;
    bool resetted = false;

    // The cross, then the scene again (not while a skip runs).
    void Res();

protected:
    void Start() override;
    void Update() override;

private:
    void OnAnimationEnd();
};

}  // namespace game
