#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;
class SmithJoeVWho2_RatActor;

// A piece of dirt: stuck on a rope by one of the tied men, it draws the rat to gnaw there. Each
// spot takes one piece.
class SmithJoeVWho2_DirtActor : public InteractableObjectsActorAbstract {
public:
    Ref<SmithJoeVWho2_RatActor> ratActor;
    Ref<LevelActor> levelActor;
    Ref<AudioSource> stickySound;
    Ref<SmithJoeVWho2_DirtActor> otherDirtActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;
};

}  // namespace game
