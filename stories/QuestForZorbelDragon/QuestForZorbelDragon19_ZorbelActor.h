/*
 * Offers an interactable piece that reacts to being placed by driving the dragon actor and one
 * sound of its own.
 */
#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class QuestForZorbelDragon19_DragonActor;

// The zorbel, set into the stone dragon's chest.
class QuestForZorbelDragon19_ZorbelActor : public InteractableObjectsActorAbstract {
public:
    Ref<QuestForZorbelDragon19_DragonActor> dragonActor;
    Ref<AudioSource> zorbelPlaceSound;

    // Runs the base class's handling first, then the seating.
    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;
};

}  // namespace game
