#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class QuestForZorbelDragon20_ZorbelDragonActor;

// The worms from the hole: carried to the dragon's mouth, they are its meal.
class QuestForZorbelDragon20_WormsActor : public InteractableObjectsActorAbstract {
public:
    Ref<QuestForZorbelDragon20_ZorbelDragonActor> _zorbelDragonActor;
    Ref<AudioSource> eatSound;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;
};

}  // namespace game
