#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

// A sheep of the flock that turns black when something touches it (a goat in Indonesian); the
// first one blackened wins for the whole flock.
class Level29_Sheep : public Behaviour {
public:
    AudioClip sound;
    static inline bool over = false;  // shared by every sheep of the scene
    Sprite black;
    Sprite goatSprite, goatBlackSprite;

protected:
    void Start() override;
    void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace game
