#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class ButtonExtended;
class TriggerEmitter;

// The spray, the cloud and the rain: the spray turns the cloud pink, three presses make it rain,
// and the rain turns the zombies back into humans.
class Joe10 : public Behaviour {
public:
    Ref<TriggerEmitter> sprey;  // also carries a DraggableItem
    Ref<Image> sprayFX;         // hidden at start
    Ref<Image> cloud;
    Color cloudPink = Color(1.0f, 0.6f, 0.8f, 1.0f);
    Ref<ButtonExtended> cloudBtn;  // takes no presses at start
    Ref<Image> rain;               // drawn by its fill amount
    // Each zombie and the human it turns into; the humans start at scale 0.
    std::vector<Ref<Transform>> zombies, humans;
    Ref<Image> joeFace;
    Sprite joeHappy;
    int pressCount = 0;
    AudioClip sprayAudio, bounceAudio, rainAudio;

protected:
    void Start() override;

private:
    void OnSprayTouched(Collider2D& other);
    void OnCloudPressed();
    void TurnZombies();
};

}  // namespace game
