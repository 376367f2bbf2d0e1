#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class NF17BubbaActor;

// The crossbow lying in the grass; tapped, it goes into Bubba's hands.
class NF17CrossbowActor : public InteractableObjectsActorAbstract {
public:
    Ref<NF17BubbaActor> bubbaActor;

    void ObjectProcess(LevelTaskOfficer* _relatedLevelTaskOfficer) override;
};

// The vampire; an arrow that hits it kills it.
class NF17VampireActor : public Behaviour {
public:
    Ref<GameObject> body, deadBody, arrow, arrowTip;
    Ref<Transform> fallRef;
    float fallDuration = 0.5f;
    Ref<NF17BubbaActor> bubbaActor;

    void GetHit();
};

}  // namespace game
