#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class QuestForZorbelDragon19_DragonActor;

// The gem that becomes the stone dragon's eye.
class QuestForZorbelDragon19_GemEyeActor : public InteractableObjectsActorAbstract {
public:
    Ref<QuestForZorbelDragon19_DragonActor> dragonActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;

private:
    void EyePlacement();
};

}  // namespace game
