#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;

// A puffball by the hills: a tap bursts it, and that is all it does.
class AlienInvasion3_MushroomActor : public InteractableObjectsActorAbstract {
public:
    Ref<LevelActor> levelActor;
    Ref<GameObject> mushroom;
    Ref<GameObject> mushRoom2;
    Ref<AudioSource> explodeSound;

    void ObjectProcess(LevelTaskOfficer* officer) override;
};

}  // namespace game
