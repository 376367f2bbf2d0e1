#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AgentBubba18_WindowActor;

// The hammer behind the vent: swung at the window, it breaks the glass.
class AgentBubba18_HammerActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> hitRef1, hitRef2, lastRef;
    Ref<AgentBubba18_WindowActor> windowActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;

private:
    void HitPRocess();
};

}  // namespace game
