#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class QuestForZorbelDragon17_CharcoalActor;
class QuestForZorbelDragon17_WaterDragonActor;

// The horns on the rock: taken away, they call the water dragon in and free the charcoal.
class QuestForZorbelDragon17_HornsActor : public InteractableObjectsActorAbstract {
public:
    Ref<QuestForZorbelDragon17_WaterDragonActor> waterDragonActor;
    float hornDisappearDelay = 0.0f;
    Ref<QuestForZorbelDragon17_CharcoalActor> charcoalActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;
};

}  // namespace game
