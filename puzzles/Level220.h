#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class ButtonExtended;

// Drop three apples on the lion cub's head and its mother comes.
class Level220 : public Behaviour {
public:
    AudioClip appleFallSound, appleCrashSound, motherLionSound;
    Ref<ButtonExtended> apple1, apple2, apple3;
    Ref<Transform> appleTarget;
    Ref<Image> lionImage;
    Ref<GameObject> lionHit;
    std::vector<Sprite> lionSprites;  // after the first, second and third apple
    Ref<GameObject> motherLion;
    Ref<Transform> motherLionTarget;
    int appleCnt = 0;

protected:
    void Start() override;

private:
    void Drop(ButtonExtended& apple);
};

}  // namespace game
