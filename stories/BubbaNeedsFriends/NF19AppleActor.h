#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class NF19BubbaActor;
class NF19CowActor;

// An apple, dragged to the basket for Bubba.
class NF19AppleActor : public InteractableObjectsActorAbstract {
public:
    Ref<NF19BubbaActor> bubbaActor;

    void ObjectProcess(LevelTaskOfficer* _relatedLevelTaskOfficer) override;
};

// A bundle of hay, dragged to the cow.
class NF19HayActor : public InteractableObjectsActorAbstract {
public:
    Ref<NF19CowActor> cowActor;

    void ObjectProcess(LevelTaskOfficer* _relatedLevelTaskOfficer) override;
};

}  // namespace game
