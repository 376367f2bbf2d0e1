#pragma once
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class DraggableItem;
class TriggerEmitter;

// The bat cave: warnings mark the heights of Mary and a sailor, then two bats shoot across from
// either side at those heights. Brought level with each other and then out of the way, the two
// make the bats meet.
class CaptainMary11 : public LevelBase {
public:
    AudioClip expAudio;
    float maxX = 1050.0f;
    Ref<Transform> warning1;
    Ref<Transform> warning2;
    Ref<TriggerEmitter> bat1;
    Ref<TriggerEmitter> bat2;
    float timer = 0.0f;
    float timerMax = 2.0f;
    float warningDur = 2.0f;
    float batDur = 200.0f;
    bool waiting = true;
    Ref<DraggableItem> maryguy;
    Ref<DraggableItem> guy1;
    Ref<DraggableItem> guy2;
    Ref<Transform> exp;

protected:
    void Start() override;
    void Update() override;

private:
    void Fly();
    void Hit(Collider2D& other);
};

}  // namespace game
