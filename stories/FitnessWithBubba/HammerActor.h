#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game::fitnesswithbubba {

// The hammer: dropped on the tomato it smashes it into sauce, which can then be taken. Bubba's
// fork arm plays with the food meanwhile.
class HammerActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> bubbaForkArm, forkArmRef1, forkArmRef2;
    Ref<Transform> hammerHitPosRef, hammerHitPosRef1, hammerHitPosRef2, hammerEndPoint, levelObjectContainer;
    Ref<GameObject> tomato, smashEffect;
    Ref<InteractibleObjectActor> smashedTomato;
    Ref<AudioSource> axeHitTomatoAudio;
    Sequence bubbaFoodPlaySequence;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;

private:
    void BubbaFoodPlayAnim();
    void TomatoSmash();
};

}  // namespace game::fitnesswithbubba
