#pragma once
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

// A crew member: the first tap makes him wobble, the second fall, and his eye band drops.
class NF8CrewActor : public InteractableObjectsActorAbstract {
public:
    bool cannonCrew = false;
    Ref<Transform> crewAlmostFallRef, fallRef2;
    float fallDuration = 0.6f;
    Ref<Transform> eyeBand, eyeBandContainer, eyeBandRef;
    Vector3 startEuler;
    int crewFallCounter = 0;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;

private:
    void FallProcess();
};

}  // namespace game
