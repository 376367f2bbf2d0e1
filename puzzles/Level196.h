#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class SwipeableItem;

// "She loves me, she loves me not": pluck all eight petals, then the leaf in her hair.
class Level196 : public Behaviour {
public:
    static constexpr int kPetals = 8;

    AudioClip leafSound, laughSound, girlLaughSound;
    Ref<SwipeableItem> daisy;
    Ref<SwipeableItem> hairLeaf;  // off until the daisy is bare
    std::vector<Ref<RectTransform>> leaves;  // the petals in plucking order, each a picture
    Ref<Image> boy, girl;
    std::vector<Sprite> botSprite, girlSprite;  // two each
    int count = 0;

protected:
    void Start() override;

private:
    void Pluck();
    void PluckHairLeaf();
};

}  // namespace game
