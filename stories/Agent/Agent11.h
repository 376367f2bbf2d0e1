#pragma once
#include "engine/assets/Assets.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

namespace game {

class DraggableItem;
class TriggerEmitter;

// The guard is made to laugh: his shoe comes off and the brush tickles his bare sole, quickly,
// for more than two seconds without leaving it.
class Agent11 : public LevelBase {
public:
    AudioClip laughAudio;
    Ref<TriggerEmitter> shoe;
    Ref<GameObject> tickleTrig;
    Ref<RectTransform> canvas;
    Ref<Image> guyFace;
    Sprite guyNormal;
    Sprite guyRed;
    Sprite guyLaough;
    Ref<GameObject> agentSad;
    Ref<GameObject> agentHappy;
    Ref<DraggableItem> brush;
    float mousePosChange = 0.0f;
    float mousePosChangeAmount = 0.2f;
    float mousePosThreshold = 3.0f;
    float timerMax = 2.0f;
    bool isTouching = false;

protected:
    void Start() override;
    void Update() override;

private:
    void ShoeOff(Collider2D& other);
    void ShoeOn(Collider2D& other);
    void BrushOn(Collider2D& other);
    void BrushOff(Collider2D& other);

    float timer = 0.0f;
    Vector2 lastMousePos;
    Ref<AudioSource> AS;
};

}  // namespace game
