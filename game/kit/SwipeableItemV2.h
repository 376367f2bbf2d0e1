#pragma once
// The twin of SwipeableItem without the published travel and angle. Touch input only: the press's
// pointer id must be a current finger.
#include <vector>

#include "base/Event.h"
#include "engine/ui/EventTrigger.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class SwipeableItemV2 : public EventTrigger {
public:
    struct SwipeOption {
        float angleMin = 0.0f;
        float angleMax = 180.0f;
        float dragSize = 0.07f;
        Event<> onSwiped;
        bool isEventSent = false;
    };

    SwipeableItemV2() = default;
    SwipeableItemV2(const SwipeableItemV2&) = default;

    Event<> onSwiped;
    std::vector<SwipeOption> swipeOptions;
    Vector2 startPos;
    bool isPressing = false;
    bool isEventSent = false;
    Ref<RectTransform> canvas;
    int pointerId = -1;

    // The touch of the press; where it was last seen once that finger has gone.
    Vector2 fingerPos() const;
    Vector2 mousePosCanvas() const;

    void OnPointerDown(PointerEventData* eventData) override;
    void OnPointerUp(PointerEventData* eventData) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void ClearPress();
    mutable Vector2 lastFinger_;
};

}  // namespace game
