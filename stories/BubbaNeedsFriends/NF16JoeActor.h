#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace game {

class NF16VampireActor;

// Joe with his bow: he shoots at the vampire in front of him for as long as it is there.
class NF16JoeActor : public Behaviour {
public:
    Ref<GameObject> head1, head2;
    Ref<Transform> arrow, arrowShootRef, arrowTargetPos;
    Ref<Transform> fallAnchor, fallRef;
    float shootFrequency = 2.0f;
    Ref<NF16VampireActor> loopVampire;
    bool keepShooting = true;
    float nextShootTime = 0.0f;

    void Start() override;
    void Die();
    void WinProcess();
    bool ArrowInFlight() const { return arrowInFlight; }

protected:
    void Update() override;

private:
    void ShootArrow();
    void ReloadArrow();

    bool arrowInFlight = false;
};

}  // namespace game
