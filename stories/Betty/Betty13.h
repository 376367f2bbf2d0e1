#pragma once
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class ButtonExtended;
class TriggerEmitter;

// A boulder pushed off by the branch rolls along the road and knocks over everybody on its way:
// Betty must jump at the right moment so that it passes under her.
class Betty13 : public LevelBase {
public:
    AudioClip hitAudio;
    AudioClip jumpAudio;
    Ref<ButtonExtended> betty;
    float bettyJumpDur = 1.0f;
    float bettyJumpY = 150.0f;
    Ref<TriggerEmitter> rock;
    Ref<RectTransform> rockTarget;
    float rocKSpeed = 250.0f;
    float rockRotateDur = 1.0f;

protected:
    void Start() override;

private:
    void OnJump();
    void OnRock(Collider2D& other);
};

}  // namespace game
