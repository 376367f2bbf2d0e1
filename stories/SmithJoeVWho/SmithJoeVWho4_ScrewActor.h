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

// The screwdriver: dropped on a vent, it undoes its four screws; it opens two vents at most.
class SmithJoeVWho4_ScrewActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> startRef;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> screwSound;
    Sequence screwSequence;
    int screwedAmount = 0;

    void ObjectProcess(LevelTaskOfficer* officer) override;
};

}  // namespace game
