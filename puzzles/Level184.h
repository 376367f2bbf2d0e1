#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class DraggableItem;
class TriggerEmitter;

// Things hang on springs; pull the key down to the lock.
class Level184 : public Behaviour {
public:
    float itemsMiny = -300.0f, itemsMaxy = 700.0f;  // anchored y the items may take
    AudioClip yayPressSound, yayReleaseSound, doorOpenSound;
    Ref<TriggerEmitter> key;
    std::vector<Ref<DraggableItem>> items;
    std::vector<Ref<RectTransform>> itemsRT;
    bool over = false;

protected:
    void Start() override;
    void LateUpdate() override;
};

// On a spring picture: it stretches from its anchor down to the item it holds.
class Level184_yay : public Behaviour {
public:
    Ref<RectTransform> target;
    Ref<RectTransform> rt;

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace game
