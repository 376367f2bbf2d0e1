#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class ButtonExtended;
class TriggerEmitter;

// Sore feet after the run: the basin from the fridge under her feet, then the cold water into it.
class Fitness5 : public LevelBase {
public:
    AudioClip waterAudio;
    AudioClip openFridgeAudio;
    Ref<ButtonExtended> fridge1;
    Ref<GameObject> fridge2;
    Ref<TriggerEmitter> legen;
    Ref<GameObject> girl1;
    Ref<GameObject> girl2;
    Ref<TriggerEmitter> water;
    Ref<GameObject> water2;
    std::vector<Ref<Image>> waterInLegen;
    Ref<GameObject> face1;
    Ref<GameObject> face2;

protected:
    void Start() override;

private:
    void OnBasin(Collider2D& other);
    void OnWater(Collider2D& other);
};

}  // namespace game
