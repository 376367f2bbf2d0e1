#pragma once
#include "engine/assets/Assets.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class ButtonExtended;
class DraggableItem;

// The coconut up the palm: the monkey follows the banana to the foot of the palm; there five
// pulls of his tail stretch him up to the coconut, which falls.
class CaptainMary9 : public LevelBase {
public:
    static constexpr int kPulls = 5;
    static constexpr float kNeckMax = 119.0f;

    AudioClip breakAudio;
    AudioClip cocoAudio;
    AudioClip tailAudio;
    AudioClip moveAudio;
    Ref<ButtonExtended> tail;
    Ref<GameObject> face1;
    Ref<GameObject> face2;
    Ref<GameObject> face3;
    Ref<RectTransform> neck;
    Ref<Animator> coco;
    Ref<DraggableItem> banana;
    Ref<RectTransform> monkey;
    int count = 0;

    // Bound by the scene to the coconut's animation.
    void PlayBreak();

protected:
    void Start() override;

private:
    void BananaDropped();
    void Pulled();
    void Face(const Ref<GameObject>& shown);

    bool atGoal_ = false;
};

}  // namespace game
