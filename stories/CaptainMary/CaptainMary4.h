#pragma once
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class RotateableItem;
class TriggerEmitter;

// The cannon duel: the ball loaded, the barrel raised to 30 degrees and the fuse lit sends the
// ball into the pirate; fired lower it flies off over the sea.
class CaptainMary4 : public LevelBase {
public:
    static constexpr float kAimAngle = 30.0f;

    AudioClip expAudio;
    AudioClip flyAudio;
    Ref<TriggerEmitter> torch;
    Ref<GameObject> fire;
    Ref<RotateableItem> cannon;
    Ref<Image> ball;
    Ref<Transform> ballTarget;
    Ref<GameObject> exp;
    Ref<Transform> pirate;
    bool isSnapped = false;
    Ref<GameObject> face1;
    Ref<GameObject> face2;
    float ballSpeed = 300.0f;
    Ref<TriggerEmitter> ballMoving;

protected:
    void Start() override;
    void Update() override;

private:
    void BallEntered(Collider2D& other);
    void TorchEntered(Collider2D& other);
    void Fire();
};

}  // namespace game
