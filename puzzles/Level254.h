#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

class DraggableItem;

// The digits 5 and 3 swap places and the kid is happy.
class Level254 : public Behaviour {
public:
    AudioClip happySound;
    Ref<Image> kid;
    Sprite kidHappySprite;
    Ref<DraggableItem> five, three;  // the 5 with a trigger emitter
    Vector2 fivePos, threePos;
    bool over = false;

protected:
    void Start() override;

private:
    void Swap();
};

}  // namespace game
