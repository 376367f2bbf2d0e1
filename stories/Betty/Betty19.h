#pragma once
#include "engine/assets/Assets.h"
#include "engine/math/Vector2.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace game {

class AnimationEventEmitter;
class ButtonExtended;
class TriggerEmitter;

// Betty shut in with two aliens: the helmet grown with three presses goes on her head, then two
// blows of the wrench break the glass and the aliens are sucked out; without the helmet, so is she.
class Betty19 : public LevelBase {
public:
    AudioClip goOutAudio;
    AudioClip hit2Audio;
    AudioClip hit1Audio;
    AudioClip clickAudio;
    Ref<GameObject> crack;
    Ref<AnimationEventEmitter> wrenchAnim;
    Ref<ButtonExtended> btn;
    Ref<TriggerEmitter> helm;
    Ref<TriggerEmitter> wrench;
    Ref<RectTransform> betty1;
    Ref<GameObject> betty2;
    Ref<RectTransform> hole;
    Ref<RectTransform> alien1;
    Ref<RectTransform> alien2;

protected:
    void Start() override;

private:
    void OnPress();
    void OnHelmet(Collider2D& other);
    void OnWrench(Collider2D& other);
    void FirstHitEnded();
    void SecondHitEnded(Ref<GameObject> glass);
    static void SuckOut(RectTransform* rt, float degrees, RectTransform* to);

    int count = 0;
    Vector2 wrenchPos;
};

}  // namespace game
