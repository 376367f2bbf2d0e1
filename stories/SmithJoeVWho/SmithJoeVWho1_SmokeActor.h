#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class SmithJoeVWho1_SmithActor;

// The smell from the sewer: it rises, and brought under Smith's nose it disgusts him.
class SmithJoeVWho1_SmokeActor : public InteractableObjectsActorAbstract {
public:
    Ref<SmithJoeVWho1_SmithActor> smithJoeVWho1_SmithActor;
    Ref<Transform> readyPos;
    Ref<Transform> smellPos;
    Sequence smellSequence;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    // Rises out of the open sewer; only then can it be taken.
    void Appear();
};

}  // namespace game
