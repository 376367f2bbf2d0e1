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

// Turn the phone upside down and the bullies fall off the screen.
class Level256 : public Behaviour {
public:
    AudioClip ses;
    Ref<Image> hero;
    Sprite heroHappy;
    std::vector<Ref<RectTransform>> bullies;  // each with its picture
    Sprite bullySad;
    bool over = false;

protected:
    void Update() override;
};

}  // namespace game
