#pragma once
#include "engine/assets/Assets.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class ButtonExtended;
class TriggerEmitter;

// The basket: with the ball in his hands he jumps on and on; thrown near the top of a jump the
// ball drops through the hoop, lower down it misses.
class Prison3 : public LevelBase {
public:
    AudioClip successAudio1;
    AudioClip successAudio2;
    AudioClip failAudio;
    AudioClip jumpAudio;
    float jumpY = 100.0f;
    float speed = 100.0f;  // seconds of the throw
    float andy2Y = 50.0f;
    Ref<GameObject> andy1;
    Ref<RectTransform> andy2;
    Ref<ButtonExtended> andyBtn;
    Ref<RectTransform> ball;
    Ref<RectTransform> arm;
    Ref<TriggerEmitter> ball0;
    Ref<RectTransform> ballTarget;
    Ref<RectTransform> ballTargetWrong;
    Ref<GameObject> face1;
    Ref<GameObject> face2;
    Ref<GameObject> guys1;
    Ref<GameObject> guys2;
    bool isInHand = true;
    bool win = false;
    Ref<GameObject> hand1;
    Ref<GameObject> hand2;
    Vector2 ballOffset;
    Vector2 armOffset;
    float ballY = 0.0f;
    float jumpStartTime = 0.0f;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void BallTouched(Collider2D& other);
    void Jump();
    void Throw();
};

}  // namespace game
