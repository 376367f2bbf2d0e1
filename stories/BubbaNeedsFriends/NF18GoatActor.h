#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

class NF18BubbaActor;

// The goat: charging, it crashes into the rock when the rock stands in its way, and otherwise
// into Bubba.
class NF18GoatActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> targetRef;
    float chaseDuration = 1.5f;
    Ref<RectTransform> goat, rock, bubba;
    Ref<GameObject> crashedGoat;
    Ref<NF18BubbaActor> bubbaActor;

    void Chase();
    bool Crashed() const { return crashed; }

protected:
    void Update() override;

private:
    void CrashToRock();

    bool crashed = false;
};

}  // namespace game
