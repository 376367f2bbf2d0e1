#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

// The hole in the ceiling: touched, the worms in it drop to the floor.
class QuestForZorbelDragon20_HoleActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> _worms, _wormsFinalPos;
    Ref<AudioSource> wormHoleSound;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;

private:
    void WormsFall();
};

}  // namespace game
