#pragma once
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

// The rock in its hollow: slid up, it rises into the goat's path, never above its top point nor
// below where it lay.
class NF18RockActor : public InteractableObjectsActorAbstract {
public:
    float slideCoefficient = 1.0f;
    Ref<Transform> rockTopPoint;

    void Start() override;
    void SlideProcess(Vector2 slideVector) override;

private:
    float startYPos = 0.0f;
};

}  // namespace game
