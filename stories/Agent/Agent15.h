#pragma once
#include <functional>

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

// Two gunmen fire at the agent every few seconds; moved so that he stands between them as they
// fire and then out of the way, each bullet hits the other gunman.
class Agent15 : public LevelBase {
public:
    AudioClip bulletAudio;
    AudioClip dieAudio;
    Ref<RectTransform> bullet1Pos;
    Ref<RectTransform> bullet2Pos;
    Ref<TriggerEmitter> bullet1;
    Ref<TriggerEmitter> bullet2;
    Ref<RectTransform> guy1;
    Ref<RectTransform> guy2;
    float shootRate = 3.0f;
    float bulletSpeed = 100.0f;
    Ref<RectTransform> agent;
    Ref<Image> agentFace;
    Sprite agentHappy;

protected:
    void Start() override;

private:
    Routine Shoot();
    void Fire(RectTransform* bullet, RectTransform* from);
    void OnBullet1(Collider2D& other);
    void OnBullet2(Collider2D& other);
    void AgentHit();
    void GunmanHit();
    // The hop and the fall of someone hit; `fell` runs when the fall has ended.
    static void Fall(RectTransform* rt, std::function<void()> fell);

    Ref<RectTransform> bullet1RT;
    Ref<RectTransform> bullet2RT;
};

}  // namespace game
