#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

class AutoDestroySelf;

// The OK button slides to the right as a slider would, and comes back; it wins only dragged far
// to the left.
class Level10 : public Behaviour {
public:
    AudioClip slideSound;
    Ref<RectTransform> ok;  // carries a DraggableItem
    PrefabOf<AutoDestroySelf> correctPrefab;
    bool gameOver = false;
    Vector2 startPos;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
