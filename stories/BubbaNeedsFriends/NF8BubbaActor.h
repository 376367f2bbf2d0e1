#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace game {

class NF8CannonActor;

// Bubba among the pirates, waiting for his eye band and hat; with both he and Mary smile.
class NF8BubbaActor : public Behaviour {
public:
    Ref<NF8CannonActor> cannonActor;
    Ref<GameObject> eyeBand, crewHat;
    Ref<GameObject> sadMaryFace, happyMaryFace, sadBubbaFace, hapyBubbaFace;
    int collectedItems = 0;

    void ActivateEyeBand();
    void ActivateCrewHat();

private:
    void CheckIfAllCollected();
};

}  // namespace game
