#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class QuestForZorbelDragon20_ZorbelDragonActor;

// Arya's sword: touched, it cuts the two lumps of debris off the dragon's claws and goes back.
class QuestForZorbelDragon20_SwordActor : public InteractableObjectsActorAbstract {
public:
    Ref<QuestForZorbelDragon20_ZorbelDragonActor> _zorbelDragonActor;
    Ref<Transform> swordRef1, swordRef2, swordRef3, swordPivot, swordStartRef;
    Ref<GameObject> debris1, debris2;
    Ref<AudioSource> swordSwingSound;
    Sequence swordSequence;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;

private:
    void CutTheNails(LevelTaskOfficer* officer);
};

}  // namespace game
