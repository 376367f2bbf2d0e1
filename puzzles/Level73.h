#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

class SwipeableItem;

// A mouse in the way: the first swipe shoos it off.
class Level73 : public Behaviour {
public:
    Ref<RectTransform> mouse;
    std::vector<Ref<SwipeableItem>> swipes;
    Ref<GameObject> initial, final;

protected:
    void Start() override;

private:
    bool over = false;
};

}  // namespace game
