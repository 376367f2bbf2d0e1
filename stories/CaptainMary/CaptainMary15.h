#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class DraggableItem;
class TriggerEmitter;

// The dark cave: the captain's hand carries a burning torch from holder to holder and finally to
// the powder keg, around the two puddles that would put it out.
class CaptainMary15 : public LevelBase {
public:
    Ref<TriggerEmitter> torch1, torch2, torch3;
    Sprite on, off;
    Ref<DraggableItem> draggableItem;
    Ref<Transform> bg;
    Vector2 bgPos;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    // The carried torch `k` (1 or 2) met something: its puddle, or the next torch.
    void OnTorch(TriggerEmitter* torch, TriggerEmitter* next, const char* puddle, const char* nextName,
                 Collider2D& other);
    void OnLastTorch(Collider2D& other);
    // The lit torch goes to the hand once the frame in which it caught fire is over.
    Routine TakeAtEndOfFrame(Ref<TriggerEmitter> next);
};

}  // namespace game
