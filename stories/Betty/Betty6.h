#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/tween/KeyframeCurve.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class ShakeDetector;
class TriggerEmitter;

// A bear walks up to Betty: a shake drops the apple, which must knock her out (bears leave the
// sleeping alone) before the bear arrives.
class Betty6 : public LevelBase {
public:
    AudioClip appleHitAudio;
    AudioClip appleDropAudio;
    std::vector<Ref<GameObject>> betty1;
    std::vector<Ref<GameObject>> betty2;
    Ref<RectTransform> apple;
    Ref<TriggerEmitter> appleTE;
    Ref<RectTransform> appleTarget;
    Ref<RectTransform> bear;
    Ref<RectTransform> betty;
    Ref<ShakeDetector> shakeDetector;
    KeyframeCurve gurva;
    float bearSpeed = 50.0f;
    float minDist = 50.0f;

protected:
    void Start() override;
    void Update() override;

private:
    void OnShake();
    void OnApple(Collider2D& other);

    bool isWin = false;
};

}  // namespace game
