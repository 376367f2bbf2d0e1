#pragma once
#include <string>

#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace game {

class AnimationEventEmitter;
class TriggerEmitter;

// Ropes, barrel and tank: both ropes cut drop the barrel on the left; the plug in the exhaust
// blows up the tank on the right. The second half to finish wins.
class SmithJoe39 : public LevelBase {
public:
    Ref<TriggerEmitter> clipper;
    Ref<GameObject> ropeL2, ropeR2;
    Ref<AnimationEventEmitter> left, right;
    Ref<AudioSource> varilAudio;
    Ref<TriggerEmitter> plug;
    Ref<GameObject> plugSnapped;
    Ref<GameObject> smoke;
    bool leftDone = false, rightDone = false;
    AudioClip ropeAudio, varilHitAudio, tankExpAudio, dieAudio;

protected:
    void Start() override;

private:
    void OnLeftEvent(std::string name);
    void OnClipperEnter(Collider2D& other);
    void OnPlugEnter(Collider2D& other);
    // Switches the animator on the emitter's object on, which plays its animation.
    static void StartAnimation(AnimationEventEmitter* emitter);
};

}  // namespace game
