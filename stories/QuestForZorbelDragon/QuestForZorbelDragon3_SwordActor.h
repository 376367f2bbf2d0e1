#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class QuestForZorbelDragon3_HairActor;

// Arya's sword: tapped, it swings once and cuts the lock of hair, then goes back to rest.
class QuestForZorbelDragon3_SwordActor : public InteractableObjectsActorAbstract {
public:
    Ref<Transform> swordStartRef, swordRef1, swordRef2, swordRef3, swordPivot;
    Ref<QuestForZorbelDragon3_HairActor> hairActor;
    Ref<AudioSource> swing;
    Sequence hairCutSequence;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;
};

}  // namespace game
