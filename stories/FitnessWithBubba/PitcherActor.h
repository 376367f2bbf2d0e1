#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

namespace game::fitnesswithbubba {

// The water pitcher: poured over the snoring Bubba, it wakes him when it holds ice; plain water
// loses the level.
class PitcherActor : public InteractableObjectsActorAbstract {
public:
    Ref<GameObject> pitcherIce;
    Ref<GameObject> cindyMouth, cindyAngryMouth, cindyFrontArm1, cindyFrontArm2, cindyBackArm1, cindyBackArm2;
    Ref<Transform> bubbaHead1, bubbaHead2, bubbaBody, bubbaFrontArm;
    std::vector<Ref<GameObject>> waterSplashes;
    Ref<Transform> waterSplashLastContainer, pitcherTargetPos, zzz, zzzRef1, zzzRef2;
    Ref<Image> pitcher, pitcherLine, ices;
    Ref<AudioSource> snooringAudio, splashAudio, bubbaHaahAudio;
    Sequence waterPouringSequence, zzzSequence;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;

private:
    void ZZZLoop();
    void WaterPouring();
    void CreateSplashSound();
    void LastWaterSplash();
    void PitcherDisableVisuals();
    void CheckIfItWasASuccessfulPour();
    void SuccessFullSceneAnimation();
    void CindyAwakeAnim();
};

}  // namespace game::fitnesswithbubba
