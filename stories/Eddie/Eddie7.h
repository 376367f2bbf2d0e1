#pragma once
#include "base/Task.h"
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class TriggerEmitter;

// The crab pinches the elephant, which walks off startled; a turtle in its way is kicked at Tom.
class Eddie7 : public LevelBase {
public:
    AudioClip blink;
    AudioClip elephantVoice;
    AudioClip ziplama;
    AudioClip dusme;
    Ref<TriggerEmitter> elephant;
    Ref<TriggerEmitter> elephant2;
    Ref<GameObject> targetPos;
    Ref<GameObject> tom;
    Ref<GameObject> tom2;

protected:
    void Start() override;

private:
    void OnElephant(Collider2D& other);
    base::Task<> OnWalkingElephant(Ref<GameObject> other);
};

}  // namespace game
