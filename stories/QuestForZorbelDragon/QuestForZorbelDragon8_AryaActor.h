#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace game {

// Arya waves her arms at the burning dragon until both fires are out.
class QuestForZorbelDragon8_AryaActor : public Behaviour {
public:
    Ref<GameObject> mouth1, mouth2;
    Ref<Transform> elbow1, elbow2, elbow1Ref, elbow2Ref;
    Ref<Transform> arm1New, arm2New, arm1, arm2;
    Vector3 elbow1StartEuler, elbow2StartEuler;
    Sequence armMoveSequence;

    void GetHappy();
    bool ReferencesSet() const;

protected:
    void Start() override;

private:
    void ArmMove();
};

}  // namespace game
