#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class TriggerEmitter;

// Bring out the moon and the bouncing children run to their beds.
class Level210 : public Behaviour {
public:
    AudioClip slideSoudn;
    Ref<TriggerEmitter> yele;  // with a drag helper
    Ref<Image> momface;
    Sprite momHappy;
    Ref<Image> dadFqace;
    Sprite dadSad;
    std::vector<Ref<RectTransform>> kids;
    std::vector<Ref<Transform>> kidsTargetPos;
    Ref<GameObject> sleep;

protected:
    void Start() override;

private:
    void Bob();
};

}  // namespace game
