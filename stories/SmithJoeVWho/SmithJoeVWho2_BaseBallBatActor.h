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
class SmithJoeVWho2_RatActor;

// The baseball bat on the floor: one swing on the floor calls the rat out.
class SmithJoeVWho2_BaseBallBatActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> batRef1;
    Ref<Transform> batRef2;
    Ref<Transform> batStartRef;
    Ref<SmithJoeVWho2_RatActor> ratActor;
    Ref<AudioSource> hitSound;
    Ref<LevelActor> levelActor;
    Sequence hitSequence;

    void ObjectProcess(LevelTaskOfficer* officer) override;
};

}  // namespace game
