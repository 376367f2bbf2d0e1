#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

// The board: brought to the detector, it covers it for the rest of the level.
class AlienInvasion18_BoardActor : public InteractableObjectsActorAbstract {
public:
    bool boardIsReady = false;
    Ref<Transform> boardRef;
    Ref<AudioSource> boardMoveSound;

    void ObjectProcess(LevelTaskOfficer* officer) override;
};

}  // namespace game
