#pragma once
#include "engine/assets/Assets.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class DraggableItem;
class TriggerEmitter;

// A guard patrols the street; the sewer hole itself, dragged into his way, swallows him.
class Eddie1 : public LevelBase {
public:
    AudioClip open;
    AudioClip pickup;
    AudioClip yerlesmeTom;
    AudioClip yereDusme;
    AudioClip manLaugh;
    Ref<GameObject> guard;
    Ref<GameObject> guardPos;
    Ref<GameObject> guardPos2;
    Ref<TriggerEmitter> hole;
    Ref<DraggableItem> sewerLid;

protected:
    void Start() override;

private:
    void OnHole(Collider2D& other);
    Sequence patrol_;
};

}  // namespace game
