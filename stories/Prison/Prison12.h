#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class SwipeableItem;
class TriggerEmitter;

// The vent behind the toilet: push the toilet aside while the guard is not looking, unscrew the
// vent lid's four screws and the wall gives way.
class Prison12 : public LevelBase {
public:
    AudioClip fallAudio;
    AudioClip vidaSokAudio;
    AudioClip popAppearAudio;
    AudioClip wcSlideAudio;
    float guardMoveDur = 2.0f;
    float guardWaitDur = 2.0f;
    Ref<RectTransform> guard;
    Ref<RectTransform> guardTarget;
    Ref<Transform> disclamer;
    float guardXMax = 143.0f;
    float guardXMin = 143.0f;
    Ref<GameObject> face1;
    Ref<GameObject> face2;
    Ref<SwipeableItem> toilet;
    Ref<RectTransform> toiletTarget;
    bool isToiletMoved = false;
    Ref<TriggerEmitter> screwDriver;
    Ref<GameObject> bg2;
    int count = 0;
    std::vector<Ref<RectTransform>> vidas;
    Ref<RectTransform> screwDriverBig;
    Ref<GameObject> duvar1;
    Ref<GameObject> duvar2;

protected:
    void Start() override;
    void Update() override;

private:
    void ToiletAside();
    void ToiletBack();
    void OnScrewDriver(Collider2D& other);
    void ScrewOut();

    Vector3 guardPos;
    Vector2 toiletPos;
    Vector2 screwDriverPos;
};

}  // namespace game
