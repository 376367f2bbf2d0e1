#pragma once
#include "engine/assets/Assets.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class AnimationEventEmitter;
class DraggableItem;
class TriggerEmitter;

// The hidden bomb: the x-ray scanner finds it in the luggage, then two hammer blows break it open.
class Agent17 : public LevelBase {
public:
    AudioClip hit2Audio;
    AudioClip hit1Audio;
    Ref<Transform> bombXray;
    Ref<Transform> bombXrayPos;
    bool isSeen = false;
    Ref<TriggerEmitter> xRay;
    Ref<TriggerEmitter> hammer;
    Ref<GameObject> crack1;
    Ref<GameObject> crack2;
    Ref<AnimationEventEmitter> hammerHitting;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void OnXray(Collider2D& other);
    void OnHammer(Collider2D& other);
    void BlowEnded();
    DraggableItem* HammerDrag() const;

    Vector2 hammerPOs;
};

}  // namespace game
