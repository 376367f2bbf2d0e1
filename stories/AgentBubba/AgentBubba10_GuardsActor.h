#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Prelude.h"

namespace game {

class AgentBubba10_BubbaActor;
class AgentBubba10_CctvActor;

// The two guards walking off together; once they are out, the camera turns green again.
class AgentBubba10_GuardsActor : public Behaviour {
public:
    Ref<Transform> outsideRef;
    Ref<GameObject> guardsVisual;
    Ref<AgentBubba10_BubbaActor> bubbaActor;
    Ref<AgentBubba10_CctvActor> cctvActor;

    void Activate();
    bool ReferencesSet() const;
};

}  // namespace game
