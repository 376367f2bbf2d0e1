#pragma once
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

class NF19ChickenACtor;

// Bubba on the farm: with three apples and the milk he dreams that the chicken is a roast.
class NF19BubbaActor : public InteractableObjectsActorAbstract {
public:
    Ref<NF19ChickenACtor> chickenActor;
    // Calm, frightened, dreaming.
    Ref<GameObject> head1, head2, head3;

    void AppleListener();
    void MilkListener();
    void ActivateHead1();
    void ActivateHead2();
    int CollectedApples() const { return collectedAppleAmount; }

private:
    Routine ChickenDream();
    void ActivateHead3();

    static constexpr int kApplesNeeded = 3;
    // Three apples are what he needs: more are not counted, so a fourth cannot spoil the dream.
    int collectedAppleAmount = 0;
    bool milkIsCollected = false;
};

// The chicken Bubba dreams of as a roast.
class NF19ChickenACtor : public Behaviour {
public:
    Ref<Image> chicken;
    Ref<GameObject> chickenMeat;

    void ChickenDreamProcess();
};

}  // namespace game
