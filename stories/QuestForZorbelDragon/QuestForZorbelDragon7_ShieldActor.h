#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class QuestForZorbelDragon7_AryaActor;
class QuestForZorbelDragon7_FireActor;

// The shield on the ground: put into Arya's hand it throws the fireball back.
class QuestForZorbelDragon7_ShieldActor : public InteractableObjectsActorAbstract {
public:
    Ref<QuestForZorbelDragon7_FireActor> fireActor;
    Ref<Transform> shieldDoneRef;
    Ref<QuestForZorbelDragon7_AryaActor> aryaActor;
    Ref<AudioSource> shieldReflectSound, placementSound;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    void ShieldReflected();
    bool ReferencesSet() const;
};

}  // namespace game
