#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class TriggerEmitter;

// Feeding time: the bone to the dog, a corn to each chicken; any three feedings win.
class Emily1 : public LevelBase {
public:
    AudioClip misirAudio;
    AudioClip tavukAudio;
    AudioClip dogAudio;
    AudioClip winAudio;
    Ref<TriggerEmitter> bone;
    std::vector<Ref<TriggerEmitter>> corns;
    Ref<Image> emilyFace;
    Sprite emilyHappy;

    int count = 0;

    void Win();

protected:
    void Start() override;

private:
    void Feed(TriggerEmitter& food, Collider2D& animal, const AudioClip& sound);
};

}  // namespace game
