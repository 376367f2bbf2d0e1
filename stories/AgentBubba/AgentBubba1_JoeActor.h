#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

// Joe standing by: a tap makes him wave, and once the wave is over he can be tapped again.
class AgentBubba1_JoeActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> arm, armRef1, armRefStart;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    void Disturbed();
    bool ReferencesSet() const;
};

}  // namespace game
