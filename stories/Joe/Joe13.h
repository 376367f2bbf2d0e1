#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

class SwipeableItem;

// The woman and the wolves: one swipe sends her away, the other sends them away; both are needed.
class Joe13 : public Behaviour {
public:
    Ref<SwipeableItem> swipe1, swipe2;
    Ref<RectTransform> woman;
    std::vector<Ref<RectTransform>> wolf;
    float speed = 300.0f;
    AudioClip winAudio;
    bool over = false;

protected:
    void Start() override;

private:
    void OnSwipe1();
    void OnSwipe2();
    void Check();

    // Each helper forgets its swipe when its finger lifts, so the level keeps them: two swipes
    // made one after the other count as well as two made at once.
    bool swiped1_ = false, swiped2_ = false;
};

}  // namespace game
