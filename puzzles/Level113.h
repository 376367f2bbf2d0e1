#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"

namespace engine {
class Button;
}

namespace game {

class TriggerEmitter;

// Three children, three apples: two are handed out by tapping the plate, the third must be
// carried over on it.
class Level113 : public Behaviour {
public:
    Ref<Transform> apple1, apple2, apple3, hand1, hand2, hand3;
    Ref<TriggerEmitter> plate;  // its DraggableItem is off at first
    Ref<Transform> plateFront;
    Ref<Button> btn;
    AudioClip ses;
    int count = 0;
    Vector3 apple1StartPos, apple2StartPos, apple3StartPos, plateStartPos;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Tapped();
    void Reset();
    void Drag(bool on);
};

}  // namespace game
