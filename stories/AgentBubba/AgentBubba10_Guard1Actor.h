#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class AgentBubba10_CctvActor;
class AgentBubba10_Guard2Actor;

// The first guard: once his card is on the floor he can be sent under the camera, which catches
// him; the second guard knocks him down and drags him off.
class AgentBubba10_Guard1Actor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> fallRef, detectRef;
    Ref<GameObject> face1, face2, face3, guardVisual;
    Ref<AgentBubba10_Guard2Actor> guard2Actor;
    Ref<AgentBubba10_CctvActor> cctvActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    void GoUnderCCTV();
    void Fall();
    void Disappear();
    bool ReferencesSet() const;
};

}  // namespace game
