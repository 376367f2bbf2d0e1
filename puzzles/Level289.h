#pragma once
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class BoxCollider2D;
class Image;
}

namespace game {

class TriggerEmitter;

// A log stretched with two fingers until it is long enough to bridge the gap between the two.
class Level289 : public Behaviour {
public:
    static constexpr float kLongEnough = 1.4f;

    Ref<GameObject> heart;
    AudioClip swipeSound;
    Ref<Image> boy, girl;
    Sprite boyHappy, girlHappy;
    Ref<Transform> boyEndPos, girlEndPos;
    Ref<TriggerEmitter> log;  // also draggable and pinchable
    Ref<Transform> logT;
    Ref<BoxCollider2D> logC;

protected:
    void Start() override;
    void Update() override;

private:
    void Bridge(Collider2D& gap);
};

}  // namespace game
