#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game::fitnesswithbubba {

// The treadmill's lock: slid up into place, it frees the rollers.
class TreadMillAnchorActor : public InteractableObjectsActorAbstract {
public:
    float slideCoefficient = 1.0f;
    Ref<InteractibleObjectActor> roller1;
    Ref<InteractibleObjectActor> roller2;
    Ref<AudioSource> slideAudio;

    void SlideProcess(Vector2 slideVector) override;
    void ObjectProcess(LevelTaskOfficer* officer) override;

private:
    void ActivateNextInteractables();
};

}  // namespace game::fitnesswithbubba
