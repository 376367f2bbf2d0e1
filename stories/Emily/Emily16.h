#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class AnimationEventEmitter;
class RotateableItem;
class TriggerEmitter;

// The cart race: five bales make the horse strong, the shaft raised hitches him; the start button
// then shows whether he pulls the cart away or falls over.
class Emily16 : public Behaviour {
public:
    AudioClip kisnemeAudio;
    AudioClip eatAudio;
    Ref<GameObject> normal;
    Ref<AnimationEventEmitter> lose;
    Ref<AnimationEventEmitter> win;
    std::vector<Ref<Image>> horse;
    Sprite horseFatSprite;
    Ref<RotateableItem> arm;
    std::vector<Ref<TriggerEmitter>> balyas;
    Ref<Image> horseEye;
    Sprite horseEyeHappySprite;
    Ref<Button> startButton;

    int balyaCount = 0;
    bool armSnapped = false;
    bool resetted = false;

    // Started unready: the cross, then the scene again (not while a skip runs).
    void Res();

protected:
    void Start() override;
    void Update() override;

private:
    void OnBale(TriggerEmitter& bale, Collider2D& other);
    void OnStart();
};

}  // namespace game
