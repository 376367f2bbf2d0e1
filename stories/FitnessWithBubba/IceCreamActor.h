#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game::fitnesswithbubba {

// One ice-cream cone of the chain: stuck into the truck's exhaust, its scoop drops and the next
// cone comes; the last one chokes the truck in a big cloud of smoke.
class IceCreamActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> smokeTargetPos, iceCreamLastPos;
    Ref<GameObject> iceBall, fakeTop;
    std::vector<Ref<GameObject>> smokeList, falledIceBalls;
    std::vector<Ref<Transform>> bigSmokelist;
    int iceCreamIndex = 0;
    float smokeLifeDuration = 0.0f;
    float fadeDuration = 0.0f;
    float bigSmokeLifeDuration = 0.0f;
    Ref<IceCreamActor> nextIceCreamActor;
    Ref<GameObject> cindyEye1, cindyEye2, cindyMouth1, cindyMouth2, bubbaHead1, bubbaHead2, smokedSeller, bubbaArm;
    Ref<AudioSource> plopAudio, smokeAudio;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;
    void SmokeAnimation();

private:
    void StuckToExhaust();
    void IceBallFall();
    void ActivateNextIceCream();
    static void BigSmokeTheTruck(AudioSource* sound, const std::vector<Ref<Transform>>& parts, float life,
                                 GameObject* owner);
    void FinishScene();
};

}  // namespace game::fitnesswithbubba
