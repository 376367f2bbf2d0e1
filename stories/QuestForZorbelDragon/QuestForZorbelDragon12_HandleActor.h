#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;
class QuestForZorbelDragon12_DoorActor;

// The door's handle in the dark: lit by the torch it can be pulled.
class QuestForZorbelDragon12_HandleActor : public InteractableObjectsActorAbstract {
public:
    Ref<LevelActor> levelActor;
    Ref<QuestForZorbelDragon12_DoorActor> doorActor;
    Ref<GameObject> handleLightedOn, handleLightedOff, handleUnlighted, lightBG;
    Ref<Transform> withoutDarknessParent;
    Ref<AudioSource> lightUpSound;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    void GetLighted();
    bool ReferencesSet() const;

private:
    void MoveHandle();
};

}  // namespace game
