#pragma once
#include <vector>

#include "base/Task.h"
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class DraggableItem;
class TriggerEmitter;

// The ship fires twice at the palm tree and Eddie: Eddie dragged out of the first ball's way
// lives, and the coconut it knocks down, put into the cannon before the second shot, blows the
// ship up.
class Eddie15 : public LevelBase {
public:
    AudioClip bombaPatlama;
    AudioClip disappear;
    AudioClip yerlesme;
    Ref<Transform> fire;
    Ref<GameObject> ball1;
    Ref<GameObject> ball2;
    Ref<Transform> target1;
    Ref<GameObject> eddie;  // carries Eddie's drag helper
    std::vector<Ref<GameObject>> trees;
    Ref<DraggableItem> coco;
    Ref<TriggerEmitter> cannon;
    std::vector<Ref<GameObject>> fires;
    Ref<Transform> ship;

protected:
    void Start() override;

private:
    void Shake(void (Eddie15::*next)());
    void FirstShot();
    base::Task<> FirstLanded();
    void SecondShot();
    void Hit();
    base::Task<> Jam();
};

}  // namespace game
