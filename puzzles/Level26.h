#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class BoxCollider2D;
class Button;
class Image;
}  // namespace engine

namespace game {

// The fridge opens; what is found inside wins through the fridge's own companion.
class Level26 : public Behaviour {
public:
    Ref<Image> fridge;
    Sprite fridgeOpen;
    Ref<Button> btn;  // on the fridge door
    Ref<BoxCollider2D> fridgeColl;  // the inside, live once the door is open

protected:
    void Start() override;
};

}  // namespace game
