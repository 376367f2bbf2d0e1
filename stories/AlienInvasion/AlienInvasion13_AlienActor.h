#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

class LevelActor;

// The alien waving its four arms behind the human; the bullet that reaches it turns it to ashes.
class AlienInvasion13_AlienActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<RectTransform> bulletRect, alienRect;
    Ref<GameObject> alien, ashes;
    Ref<Transform> arm1, arm2, arm3, arm4;
    Ref<Transform> arm1Ref, arm2Ref, arm3Ref, arm4Ref;
    Vector3 arm1StartEuler, arm2StartEuler, arm3StartEuler, arm4StartEuler;
    float arm1Frequency = 0.5f, arm2Frequency = 0.5f, arm3Frequency = 0.5f, arm4Frequency = 0.5f;
    bool isTriggered = false;
    Sequence armSequence;

protected:
    void Start() override;
    void Update() override;

private:
    void ArmMoves();
    Routine Burn();
};

}  // namespace game
