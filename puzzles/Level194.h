#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class TriggerEmitter;

// Build the snowman: body first, then head and arms, then the eyes and the nose.
class Level194 : public Behaviour {
public:
    AudioClip snapSound;
    Ref<TriggerEmitter> body, head, eye1, eye2, arm1, arm2, nose;  // each with a drag helper
    Ref<GameObject> headpos, eyepos1, eyepos2, nosepos, arm1pos, arm2pos;
    bool eye1Snapped = false, eye2Snapped = false;
    int count = 0;

protected:
    void Start() override;

private:
    void Land(TriggerEmitter& part, Collider2D& target);
    void Check();
};

}  // namespace game
