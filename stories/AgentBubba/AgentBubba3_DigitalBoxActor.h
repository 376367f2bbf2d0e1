#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

// The box that opens to Bubba's fingerprint only: tapped, it is carried to his fingertip, opens
// and lets the car key and the paper slide out.
class AgentBubba3_DigitalBoxActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> fingerTipRef, key, paper, keyRef, paperRef;
    Ref<GameObject> boxClosed, boxOpen;
    Ref<AudioSource> snore, openSound, slideUpSound;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;
    void ReadFingerSign();
    void OpenTheDigitalBox();
    bool ReferencesSet() const;
};

}  // namespace game
