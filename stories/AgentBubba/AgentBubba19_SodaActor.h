#pragma once
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AgentBubba19_Soda2Actor;

// The guard's squashed can: pinched wide enough, it pops back into a full can.
class AgentBubba19_SodaActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> soda, maxSodaScaleRef, minSodaScaleRef;
    Ref<AgentBubba19_Soda2Actor> soda2Actor;
    Ref<AudioSource> slideUpSound;
    float snapThreshold = 0.7f;
    Vector3 maxSodaScale, minSodaScale;
    bool pinchLocked = false;

    void Start() override;
    void PinchProcess(float currentPinchSize) override;
    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;
};

}  // namespace game
