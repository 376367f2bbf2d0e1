#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"

namespace engine {
class Animator;
}

namespace game {

class ButtonExtended;

// The archer's arrow flies over a small target: held and spread with two fingers, the target
// grows into its way.
class Level134 : public Behaviour {
public:
    Ref<ButtonExtended> girl;
    Ref<ButtonExtended> btn;  // the target; a TriggerEmitter and a trigger collider too
    Ref<Animator> arrow;      // idle clip "Level134_ArrowIdle", flight state "anim"
    AudioClip okSal, okVur;
    float initialFingersDistance = 0.0f;
    Vector3 initialScale;
    bool over = false;
    bool isPressing = false;

protected:
    void Start() override;
    void Update() override;

private:
    static constexpr float scaleMin = 1.0f;
    static constexpr float scaleMax = 2.0f;
};

}  // namespace game
