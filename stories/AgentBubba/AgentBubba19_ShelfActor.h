#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class AgentBubba19_BallActor;

// The shelf above the guard: tipped, its pin slides off and the ball rolls down.
class AgentBubba19_ShelfActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> pin2, pin2FallRef, shelfRotateRef;
    Ref<AgentBubba19_BallActor> ballActor;
    Ref<AudioSource> slideSound;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;
};

}  // namespace game
