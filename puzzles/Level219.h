#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class TriggerEmitter;

// Put something in the car's way before it crashes into the wall.
class Level219 : public Behaviour {
public:
    AudioClip carSound, crashSound;
    Ref<TriggerEmitter> car;
    Ref<Transform> carTarget;
    Ref<Animator> expAnim;  // a state "explosion"
    Vector3 carStartPos;
    Quaternion carStartRot;
    bool isCarSaved = false;
    bool over = false;

protected:
    void Start() override;

private:
    void Drive();
    int run_ = 0;  // the drive under way; a reset starts a new one
};

}  // namespace game
