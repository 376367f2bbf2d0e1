#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class Animator;
class AudioSource;
class Image;
}  // namespace engine

namespace game {

class AnimationEventEmitter;
class ButtonExtended;
class TriggerEmitter;

// The TV gets the sleeping man up; water poured on the sofa while he is away sends him to its
// other side on his return; then the key goes to the door.
class Tom7 : public Behaviour {
public:
    AudioClip tvOnAudio, tvOffAudio, slideAudio, pourAudio, pantsAudio, openDoorAudio;
    Ref<AudioSource> snoreAS;
    Ref<ButtonExtended> remote;
    Ref<TriggerEmitter> key;
    Ref<TriggerEmitter> water;
    Ref<AnimationEventEmitter> waterFalling;
    Ref<GameObject> doorClosed, doorOpen;
    Ref<GameObject> tv;
    Ref<Image> tomFace;
    Sprite tomHappySprite;

    // Animation events of the man's walks.
    void AnimEnded();
    void CloseTV();
    void PlayPantAudio();

protected:
    void Start() override;

private:
    void OnRemote();
    void OnWaterStay(Collider2D& other);
    void OnPoured();
    void OnKeyDragStarted();
    void OnKey(Collider2D& other);
    Ref<Animator> anim;
    Vector2 waterPos;
    bool isSofaWet = false;
    bool isGuySleeping = true;
};

}  // namespace game
