#pragma once
#include <vector>

#include "base/Task.h"
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class DraggableItem;
class SwipeableItem;
class TriggerEmitter;

// Joe rides the grown bubble and the zombie gets the glasses: both, in either order.
class SmithJoeBigzorbel8 : public LevelBase {
public:
    Ref<SwipeableItem> bubbleSmith;
    std::vector<Ref<GameObject>> items;
    int index = 0;
    Ref<TriggerEmitter> zorbel;
    Ref<DraggableItem> joe;
    Ref<TriggerEmitter> zombi;
    Ref<DraggableItem> glasses;
    Ref<GameObject> glassesZombi;
    std::vector<Ref<GameObject>> faces;
    AudioClip birlesme, pickup, kostebekIceri;

protected:
    void Start() override;

private:
    void OnSwiped();
    base::Task<> OnZorbel(Collider2D& other);
    base::Task<> OnZombie(Collider2D& other);
    // Both placements done: the zombie goes and the level is won, once.
    void WinOnce();
};

}  // namespace game
