#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class DraggableItem;
class TriggerEmitter;

// The candle put out at the window darkens the room; in the dark the key opens the chest, whose
// ghost drives Marie away.
class Eddie14 : public LevelBase {
public:
    AudioClip disappear;
    AudioClip pickup;
    AudioClip acilma;
    AudioClip hayalet;
    Ref<TriggerEmitter> window;
    Ref<GameObject> overlay;
    std::vector<Ref<GameObject>> maries;
    Ref<TriggerEmitter> chest;
    Ref<GameObject> chestOpen;
    Ref<GameObject> ghost;
    Ref<DraggableItem> key;

protected:
    void Start() override;

private:
    void OnWindow(Collider2D& other);
    void OnChest(Collider2D& other);
};

}  // namespace game
