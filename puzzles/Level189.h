#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace game {

class TriggerEmitter;

// Shake the tree three times and catch each of the three apples in the basket.
class Level189 : public Behaviour {
public:
    AudioClip catchSound;
    float appleFallSpeed = 250.0f;
    std::vector<Ref<TriggerEmitter>> apples;  // each with an audio source
    std::vector<Ref<GameObject>> applesInBasket;
    std::vector<Vector2> pos;
    int countInBasket = 0;
    int count = 0;
    bool canShake = true;

    void Res();

protected:
    void Start() override;

private:
    void Shake();
    void Caught(TriggerEmitter& apple);
};

}  // namespace game
