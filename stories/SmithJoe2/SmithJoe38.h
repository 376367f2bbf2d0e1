#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace game {

class TriggerEmitter;

// Runners, blocks and the troll: the runners jump the raised block as it scrolls by, and the
// block carries on into the troll behind them.
class SmithJoe38 : public LevelBase {
public:
    std::vector<Ref<TriggerEmitter>> guys;
    float jumpHeight = 4.0f;
    std::vector<Ref<TriggerEmitter>> blocks;
    Ref<TriggerEmitter> blockUp;
    float speed = 1.0f;
    bool isPaused = false;
    Ref<Transform> exp;
    Ref<AudioSource> runAudio;
    AudioClip noAudio, jumpAudio, buttonAudio, destAudio, trollDieAudio;

protected:
    void Start() override;

private:
    void Caught();
    void OnBlockUpEnter(Collider2D& other);

    Tween blockUpTween_;
};

}  // namespace game
