#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class AgentBubba19_BubbaActor;

// The full can: dragged to Bubba, he drinks it down.
class AgentBubba19_Soda2Actor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> drinkRef, lastRef;
    Ref<GameObject> sodaLiquid;
    Ref<AgentBubba19_BubbaActor> bubbaActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;
};

}  // namespace game
