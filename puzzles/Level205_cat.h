#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

// The cat: fed, it is big enough to jump up to the shelf.
class Level205_cat : public Behaviour {
public:
    AudioClip fallSound, jumpSound, eatSound;
    Ref<Button> btn;
    bool big = false;

    // Called by the events of the cat's "anim1" and "anim2".
    void Res();
    void Fail();
    void Win();

protected:
    void Start() override;
};

}  // namespace game
