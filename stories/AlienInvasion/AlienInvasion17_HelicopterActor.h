#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

class AlienInvasion17_SmithsUfoActor;

// The helicopter firing bursts across the sky; the first burst that grazes Smith's UFO marks it
// as damaged, and then it fires no more.
class AlienInvasion17_HelicopterActor : public InteractableObjectsActorAbstract {
public:
    Ref<GameObject> bullet, bulletHit;
    Ref<RectTransform> bulletRect, ufoRect;
    Ref<AlienInvasion17_SmithsUfoActor> smithsUfoActor;
    bool damageDone = false;
    bool bulletON = false;
    Sequence bulletSequence, hitSignSequence;

    void Start() override;

protected:
    void Update() override;

private:
    void DoDamage();
};

}  // namespace game
