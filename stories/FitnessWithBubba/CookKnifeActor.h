#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game::fitnesswithbubba {

// The knife: handed to the cook, he turns round and round looking for trouble while Bubba runs
// off greedily with the food.
class CookKnifeActor : public InteractableObjectsActorAbstract {
public:
    Ref<GameObject> cook;
    Ref<GameObject> knife;
    Ref<GameObject> knifeArm;
    Ref<GameObject> arm;
    Ref<Transform> bubba;
    Ref<Transform> bubbaRun;
    Ref<Transform> bubbaRef1;
    Ref<Transform> bubbaRef2;
    Ref<Transform> bubbaRunEndPos;
    Ref<Transform> frontArm;
    Ref<Transform> backArm;
    Ref<Transform> frontArm1;
    Ref<Transform> frontArm2;
    Ref<Transform> backArm1;
    Ref<Transform> backArm2;
    Ref<Transform> bubbaHead;
    Ref<Transform> bubbaHeadRef1;
    Ref<Transform> bubbaHeadRef2;
    Ref<AudioSource> getKnifeAudio;
    Ref<AudioSource> bubbaGreedyAudio;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;

private:
    void BubbaSmellLoop();
    void CookTurns();
    void BubbaRun();
    void BubbaArms();
    void BubbaRunRotations();
};

}  // namespace game::fitnesswithbubba
