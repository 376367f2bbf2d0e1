#pragma once
#include <vector>

#include "base/Task.h"
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class ButtonExtended;
class DraggableItem;
class TriggerEmitter;

// The broken pipe leaves a puddle; put on the platform before the monkeman jumps at Joe, it
// makes him slip.
class SmithJoeBigzorbel23 : public LevelBase {
public:
    AudioClip basDonme, boruCatlama, suyunDokulme, dogsFight, ziplama, pickup, maymunFallHit;
    Ref<ButtonExtended> pipe;
    Ref<GameObject> crack, broken;
    Ref<DraggableItem> waterPile;
    std::vector<Ref<GameObject>> arachnos;
    Ref<GameObject> tail;
    std::vector<Ref<GameObject>> monkemans;
    Ref<GameObject> joe;
    Ref<TriggerEmitter> platform;
    Ref<GameObject> fallingLines, monkemanLastPos;

protected:
    void Start() override;

private:
    base::Task<> OnPipe();
    void OnPlatform(Collider2D& other);
};

}  // namespace game
