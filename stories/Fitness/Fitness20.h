#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class ButtonExtended;
class TriggerEmitter;

// Her smoothie: the four healthy things from the fridge into the blender, nothing else, then the
// smoothie to her.
class Fitness20 : public LevelBase {
public:
    AudioClip juiceAudio;
    AudioClip mixerAudio;
    AudioClip snapAudio;
    AudioClip fridgeAudio;
    Ref<GameObject> girl1;
    Ref<GameObject> girl2;
    Ref<TriggerEmitter> blender;
    Ref<RectTransform> blenderRT;
    Ref<ButtonExtended> fridge;
    std::vector<Ref<GameObject>> fridge2;
    Ref<GameObject> milk;
    Ref<Transform> berry;
    Ref<Transform> banana;
    Ref<Transform> apple;
    Ref<Transform> blackBerry;
    Ref<Image> smoothie;
    int count = 0;

protected:
    void Start() override;

private:
    void OnFridge();
    void OnBlender(Collider2D& other);
    // With all four in, it mixes; then the blender can be carried.
    void CheckSmoothie();
};

}  // namespace game
