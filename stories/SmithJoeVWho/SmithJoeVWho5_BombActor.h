#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;

// The bomb: dropped on a gate, it blows it open.
class SmithJoeVWho5_BombActor : public InteractableObjectsActorAbstract {
public:
    Ref<LevelActor> levelActor;
    Ref<AudioSource> bombSound;
    Sequence bombSequence;

    void ObjectProcess(LevelTaskOfficer* officer) override;

private:
    void Explode();
};

}  // namespace game
