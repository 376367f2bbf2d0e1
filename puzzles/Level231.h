#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

class DraggableItem;

// The star goes up on the horse's head; the branch in the way springs back whenever it is let go.
class Level231 : public Behaviour {
public:
    Ref<DraggableItem> star;  // with a picture
    Ref<Transform> startMinPos;  // the star must be dropped at this height or above
    Ref<GameObject> starSwiped;
    Ref<Image> horseSadEye, horseHappyEye, backWing, frontWing;
    Ref<DraggableItem> dal;  // the branch
    Vector2 dalPos;

protected:
    void Start() override;
};

}  // namespace game
