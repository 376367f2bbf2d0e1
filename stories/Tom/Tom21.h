#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

class ButtonExtended;
class TriggerEmitter;

// The bird carries the rock over the sleeping elephant; three taps make it drop the rock on his
// head. The mouse then scares the awake elephant away.
class Tom21 : public Behaviour {
public:
    AudioClip birdBounceAudio, stoneFallAudio, stoneOnElephantAudio, elephantScareAudio;
    Ref<ButtonExtended> bird;  // the scene lets the player drag the bird too
    Ref<Transform> birdFeet;
    Ref<TriggerEmitter> rock;  // its drag helper is off at first
    Ref<Transform> rockFallPos;
    Ref<Image> fil;
    Sprite filAwakeSprite, filRunningSprite;
    Ref<GameObject> filSleepFX;
    Ref<TriggerEmitter> mouse;  // its drag helper is off at first
    Ref<Image> toMFace;
    Sprite tomHappySprite;
    float threshold = 20.0f;  // the largest move that still counts as a tap

    // The last event of the level's clip.
    void Win();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void OnBirdReleased();
    void OnRock(Collider2D& other);
    void OnMouse(Collider2D& other);
    bool isRockOnBird = true;
    bool isRockFalling = false;
    int birdCount = 0;
    Vector2 birdPressPos;
};

}  // namespace game
