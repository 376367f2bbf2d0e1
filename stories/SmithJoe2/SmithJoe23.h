#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Routine.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class TriggerEmitter;

// The agent escapes through the window: the gunman's bullet, drawn past the window, breaks it;
// vampires close in, and bullets that meet them on the way take them out.
class SmithJoe23 : public LevelBase {
public:
    Ref<RectTransform> agent;
    Ref<Image> agentFace;
    Sprite agentHappy;
    Ref<TriggerEmitter> bullet1;
    Ref<RectTransform> bullet1RT;
    Ref<RectTransform> bullet1Pos;
    float shootRate = 3.0f;
    float bulletSpeed = 100.0f;
    Ref<TriggerEmitter> crack;
    std::vector<Ref<RectTransform>> vamps;
    float vampSpeed = 50.0f;
    float vampMinDist = 10.0f;
    AudioClip disappearAudio, breakAudio, bulletAudio, dieAudio;

protected:
    void Start() override;
    void Update() override;

private:
    Routine Shoot();
    void OnBulletEnter(Collider2D& other);
    void OnCrackEnter(Collider2D& other);
    void StopTweens();
};

}  // namespace game
