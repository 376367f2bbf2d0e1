#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class QuestForZorbelDragon16_HolesActor;

// The cannon's firing handle: ready only while a ball is loaded; pulled, it fires.
class QuestForZorbelDragon16_HandleActor : public InteractableObjectsActorAbstract {
public:
    Ref<GameObject> handleON, handleOFF;
    Ref<QuestForZorbelDragon16_HolesActor> holesActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    void PrepareHandleToFire();
    bool ReferencesSet() const;

private:
    void HandleDown();
};

}  // namespace game
