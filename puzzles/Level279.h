#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

class SwipeableItem;

// The ninja's three moves, one swipe each, in their order.
class Level279 : public Behaviour {
public:
    AudioClip ses;
    Ref<Image> ninja;
    std::vector<Sprite> ninjaSprites;  // after the first and the second move
    Ref<SwipeableItem> item;           // its first seven options are used
    int count = 0;
    bool isFresh = true;

    void Swipe(int dir);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
