#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/Prelude.h"

namespace game {

// The cow: she kicks the bucket away until she has eaten three bundles of hay.
class NF19CowActor : public Behaviour {
public:
    // Calm, kicking, relieved.
    Ref<GameObject> cow1, cow2, cow3;
    // The hay she eats, in eating order.
    std::vector<Ref<Transform>> hays;
    bool readyToMilk = false;

    void Start() override;
    void HayCollected();
    void Kick();
    void EatHays();
    int CollectedHays() const { return collectedHayCounter; }

private:
    void RelievedCow();

    float hayBigSize = 1.2f;
    int collectedHayCounter = 0;
};

}  // namespace game
