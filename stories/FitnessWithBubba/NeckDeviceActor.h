#pragma once
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game::fitnesswithbubba {

class NeedleActor;

// The second neck device: carried in two pieces, it ends up on Bubba, which stops the tussle.
class NeckDeviceActor : public InteractableObjectsActorAbstract {
public:
    Ref<InteractibleObjectActor> interactibleObjectActor;
    Ref<GameObject> neckDevice;
    Ref<GameObject> neckDeviceAddition;
    Ref<GameObject> bubbaNeckDeviceFront;
    Ref<GameObject> bubbaNectDeviceBack;
    Ref<GameObject> cindyStruggleMouth;
    Ref<GameObject> cindyHappyMouth;
    Ref<GameObject> cindyStruggleEyes;
    Ref<GameObject> cindyHappyEyes;
    Ref<GameObject> bubbaTears;
    Ref<GameObject> bubbaMouthHungry;
    Ref<GameObject> bubbaMouthSad;
    Ref<Transform> neckDeviceFrontDeviceAnchor;
    Ref<Transform> neckDeviceRef;
    Vector3 neckDeviceBackOffset;
    Ref<NeedleActor> relatedNeedleActor;
    Ref<AudioSource> neckDeviceAudio;
    Ref<AudioSource> bubbaSadAudio;
    Vector3 startPos;
    Ref<Transform> firstParent;

    void Start() override;
    void Update() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;
    void GetBackProcess() override;
    void TouchStartProcess() override;

private:
    void NeckDeviceProcess();
    void CindyAction();

    // Between the finger taking the device and its release: only then does the piece hang on it,
    // so a device sent back does not take the piece along on its way.
    bool carried_ = false;
};

}  // namespace game::fitnesswithbubba
