#pragma once
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class NF17BubbaActor;
class NF17VampireActor;

// An arrow, dragged onto the crossbow: loaded while Bubba holds it, it is shot at once along his
// aim; before that it comes back to where it lay.
class NF17ArrowActor : public InteractableObjectsActorAbstract {
public:
    Ref<NF17BubbaActor> bubbaActor;
    Ref<Transform> gunArrowPos;
    float arrowFlyDuration = 0.6f;
    float arrowHitFlyDuration = 0.4f;
    Ref<NF17VampireActor> vampireActor;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* _relatedLevelTaskOfficer) override;

private:
    void Fly();

    Vector3 startPos;
    Quaternion startRotation;
};

}  // namespace game
