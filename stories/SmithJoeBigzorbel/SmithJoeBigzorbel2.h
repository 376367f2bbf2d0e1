#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class DraggableItem;
class TriggerEmitter;

// The letter under the watermelon: cut the melon with the knife, hand Smith the letter.
class SmithJoeBigzorbel2 : public LevelBase {
public:
    Ref<TriggerEmitter> watermelon;
    Ref<GameObject> watermelonHalf;
    Ref<DraggableItem> knife, letter;
    Ref<TriggerEmitter> armFront;
    Ref<GameObject> armFrontWithLetter;
    std::vector<Ref<GameObject>> smiths;
    AudioClip jazz, pickup, cutWatermelon, smithWhat;

protected:
    void Start() override;

private:
    void OnWatermelon(Collider2D& other);
    void OnArm(Collider2D& other);
};

}  // namespace game
