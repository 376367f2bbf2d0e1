#pragma once
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class AlienInvasion5_UfoActor;

// The remote's button: each press signals the UFO to go down, or up again.
class AlienInvasion5_ButtonActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> button;
    Ref<Transform> buttonRef;
    Ref<Transform> signal;
    Ref<Transform> signalRef;
    Ref<AlienInvasion5_UfoActor> ufoActor;
    Vector3 startPos;
    Vector3 signalStartPos;
    Sequence signalSequence;

    void Start() override;
    void ObjectProcess(LevelTaskOfficer* officer) override;
};

}  // namespace game
