#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace game {

class DraggableItem;
class TriggerEmitter;

// A matchstick equation: one of the two special matches moved to one of its goals fixes it;
// every other match flies back.
class Level131 : public Behaviour {
public:
    AudioClip ses;
    Ref<TriggerEmitter> specialMatch, specialMatch2;  // each a DraggableItem too
    Ref<GameObject> specialMachPlaced1, specialMachPlaced2, specialMachPlaced3;
    std::vector<Ref<DraggableItem>> matches;
    std::vector<Vector2> startPoses;
    Vector2 specialMatchStartPos, specialMatch2StartPos;
    bool isTouching1 = false, isTouching2 = false, isTouching3 = false;

protected:
    void Start() override;

private:
    void Place(const Ref<TriggerEmitter>& moved, const Ref<TriggerEmitter>& other, const Ref<GameObject>& placed);
};

}  // namespace game
