#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace game {

class DraggableItem;
class TriggerEmitter;

// The metal detector beeps at random; move the rock and dig where it lay.
class Level218 : public Behaviour {
public:
    AudioClip showelSound;
    Ref<DraggableItem> metalDetector;
    Ref<GameObject> metalSign;
    Ref<TriggerEmitter> holeCollider;
    Ref<GameObject> hole;
    bool isRockMoved = false;

protected:
    void Start() override;

private:
    void FalseSignal();
};

}  // namespace game
