#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AgentBubba3_CarKeyActor;
class AgentBubba3_BubbaActor;
class LevelActor;

// The paper from the box: dropped on a free drop place it settles on the nearest one, which the other item can
// no longer take ("paperAcquired").
class AgentBubba3_PaperActor : public InteractableObjectsActorAbstract {
public:
    Ref<AgentBubba3_CarKeyActor> carKeyActor;
    Ref<AgentBubba3_BubbaActor> bubbaActor;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> positionedSound;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    void PositionTheItem();
    // The place is no longer one of this item's targets (its first occurrence goes).
    void EliminateTargetPos(GameObject* target);
    bool ReferencesSet() const;
};

}  // namespace game
