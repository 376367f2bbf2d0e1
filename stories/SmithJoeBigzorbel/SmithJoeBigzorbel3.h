#pragma once
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Image;
}

namespace game {

class DraggableItem;
class RotateableItem;

// Smith hails a taxi: up to the kerb, then the arm raised high.
class SmithJoeBigzorbel3 : public LevelBase {
public:
    Ref<DraggableItem> smith;
    Ref<Transform> refPos;
    Ref<Image> smithRaycastImage;
    bool smithInPlace = false;
    Ref<RotateableItem> arm;
    Ref<Transform> taxi, taxiLastPos;
    AudioClip pickup, smithEgilirken, gelenAraba, carHonk;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
