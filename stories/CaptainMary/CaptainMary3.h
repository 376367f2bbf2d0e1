#pragma once
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class DraggableItem;
class TriggerEmitter;

// The ship is steered out of a reef-locked lagoon: a whirlpool swallows it and the other one
// gives it back, wherever the player has put them. The open sea wins, the reef fails.
class CaptainMary3 : public LevelBase {
public:
    AudioClip appearAudio;
    AudioClip disappearAudio;
    Ref<TriggerEmitter> ship;
    Ref<DraggableItem> whirl1;
    Ref<DraggableItem> whirl2;
    bool canTouch = true;
    int lastWhirl = 0;
    Ref<GameObject> frontWater;

protected:
    void Start() override;

private:
    void Entered(Collider2D& other);
    void Left(Collider2D& other);
    // The trip from one whirlpool to the other.
    void Travel(DraggableItem* entered, DraggableItem* other);
    DraggableItem* shipDrag() const;

    bool travelling_ = false;
};

}  // namespace game
