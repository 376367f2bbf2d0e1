#pragma once
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class DraggableItem;
class TriggerEmitter;

// Jack walks at Eddie; under the grass and the lid lies the sewer hole, which dragged into his way
// swallows him before he gets there.
class Eddie13 : public LevelBase {
public:
    AudioClip bulutAppear;
    AudioClip open;
    AudioClip pickup;
    AudioClip yerlesme;
    AudioClip yereDusme;
    AudioClip manLaugh;
    Ref<GameObject> jack;
    Ref<TriggerEmitter> eddie;
    Ref<TriggerEmitter> hole;  // its object also carries the hole's drag helper
    Ref<Transform> holeMask;
    Ref<DraggableItem> grass;
    Ref<DraggableItem> sewerLid;

protected:
    void Start() override;

private:
    void OnHole(Collider2D& other);
    void OnEddie(Collider2D& other);
};

}  // namespace game
