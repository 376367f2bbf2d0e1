#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

// The garden of the dog and the boy: its bone and shovel do the playing.
class Level69 : public Behaviour {
public:
    Ref<GameObject> bump, hole, dog, dog2;
    Ref<Image> kid;
    Sprite kidHappy;
};

}  // namespace game
