#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

class DraggableItem;

// Pop the balloon with one of the things lying about; the boy is glad of it.
class Level40 : public Behaviour {
public:
    static constexpr float kFlyBackSpeed = 100.0f;  // units per second

    std::vector<Ref<DraggableItem>> items;
    std::vector<Vector2> itemsStartPoses;
    Ref<Image> boy;  // with an audio source and a first child hidden when he smiles
    Sprite smile;
    Ref<GameObject> heart;
    Ref<Image> balon;
    Sprite bomImage;
    bool over = false;

    // Pops the balloon and starts the win, once.
    void Bom();

protected:
    void Start() override;
};

}  // namespace game
