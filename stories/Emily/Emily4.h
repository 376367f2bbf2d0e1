#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

// The hay pinched big enough (its scale reaches 1) feeds the cows.
class Emily4 : public Behaviour {
public:
    AudioClip winAudio;
    Ref<Transform> hay;
    Ref<Image> emilyFace;
    Sprite emilyHappy;
    std::vector<Ref<Image>> cows;
    std::vector<Sprite> cowSprites;

    bool over = false;

protected:
    void Update() override;
};

}  // namespace game
