#pragma once
// Measures how long the player rubs over a target: while the rubbing tool touches it (trigger
// contacts with `target`, or pointer enter and exit on this item when no target is set) and the
// pointer keeps moving, the timer runs; each time it reaches timerMax, onComplete fires and the
// timer starts again. The touching flag is a cell shared with the owning level (Init).
#include <memory>

#include "base/Event.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class RectTransform;
}  // namespace engine

namespace game {

class ButtonExtended;
class TriggerEmitter;

class ScratchableItem : public Behaviour {
public:
    // One value shared by reference between the item and its owner.
    template <class T>
    class PrimitiveRef {
    public:
        explicit PrimitiveRef(T initial) : value(initial) {}
        T value;
    };

    ScratchableItem() = default;
    ScratchableItem(const ScratchableItem&) = default;

    Event<> onComplete;
    Ref<RectTransform> canvas;
    std::shared_ptr<PrimitiveRef<bool>> isTouching;
    Ref<GameObject> target;
    float timerMax = 2.0f;
    float timer = 0.0f;
    bool resetTimerOnDetouch = false;
    Ref<TriggerEmitter> triggerEmitter;
    Ref<ButtonExtended> btn;
    Ref<AudioSource> AS;
    Vector2 lastMousePos;
    float mousePosChange = 0.0f;
    float mousePosChangeAmount = 0.2f;
    float mousePosThreshold = 3.0f;

    // Shares the touching cell with the owner; call before the item's first frame.
    ScratchableItem* Init(std::shared_ptr<PrimitiveRef<bool>> cell);

    void Start() override;
    void Update() override;

private:
    void Touch(bool touching);
};

}  // namespace game
