#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class TriggerEmitter;

// Clear what blocks both fans; once both turn, the hot man cools down.
class Level272 : public Behaviour {
public:
    AudioClip ses;
    Ref<GameObject> faceSad, faceHappy;
    Ref<TriggerEmitter> fan1, fan2;  // the air in front of each fan
    Ref<Transform> fan1Turning, fan2Turning;  // their blades
    int fan1Touches = 0, fan2Touches = 0;
    bool over = false;

protected:
    void Start() override;

private:
    void Check();
};

}  // namespace game
