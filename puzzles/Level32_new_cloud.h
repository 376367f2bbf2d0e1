#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Animator;
class AudioSource;
}

namespace game {

// On the draggable cloud: dropped on the screaming character, it makes it laugh.
class Level32_new_cloud : public Behaviour {
public:
    static constexpr float kLaughAfter = 1.3f;

    Ref<Animator> anim;
    Ref<AudioSource> ciglikSource;  // the scream, later the laugh
    AudioClip gulmeClip;

protected:
    void OnCollisionEnter2D(Collision2D& collision) override;
};

}  // namespace game
