#pragma once
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

class NF15BubbaActor;

// The car along the road: it runs Bubba over when their boxes meet; if it has not after
// `dodgeDelay`, Bubba walks on, and its arrival passes the level.
class NF15CarActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> target;
    float travelDuration = 3.0f;
    float dodgeDelay = 2.5f;
    Ref<RectTransform> car, bubba;
    Ref<NF15BubbaActor> bubbaActor;

    void StartDriving();

protected:
    void Update() override;

private:
    Routine DodgeTimer();

    bool crashed = false;
};

}  // namespace game
