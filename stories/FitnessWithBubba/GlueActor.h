#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game::fitnesswithbubba {

// The glue bottle: dropped on its target it pours a puddle, dirties Cindy and goes back.
class GlueActor : public InteractableObjectsActorAbstract {
public:
    Ref<GameObject> gluePuddle, cindyGlueDirt1, cindyGlueDirt2;
    Ref<Transform> glueAnchor;
    Ref<AudioSource> glueAudio;

    void ObjectProcess(LevelTaskOfficer* officer) override;

private:
    void GluePourAnimation();
};

}  // namespace game::fitnesswithbubba
