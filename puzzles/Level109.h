#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

class ButtonExtended;
class TriggerEmitter;

// Opening the box sends the rabbit running home: the trap must lie on its way first.
class Level109 : public Behaviour {
public:
    Ref<ButtonExtended> box;
    Sprite boxClosed, boxOpen;
    Ref<GameObject> rabbitShadow;
    Ref<TriggerEmitter> rabbit;  // a circle collider (off while waiting) and its running sound
    Ref<Image> trap;             // its object carries a DraggableItem
    Sprite trapClosed;
    Vector3 rabbitStartPos;
    Tween t;

protected:
    void Start() override;

private:
    void Reset();
};

}  // namespace game
