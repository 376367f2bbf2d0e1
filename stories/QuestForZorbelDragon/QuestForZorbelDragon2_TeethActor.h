#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class QuestForZorbelDragon2_HelmetActor;

// A dragon tooth: dropped on the helmet it goes into the helmet's next free slot.
class QuestForZorbelDragon2_TeethActor : public InteractableObjectsActorAbstract {
public:
    Ref<QuestForZorbelDragon2_HelmetActor> helmetActor;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;
};

}  // namespace game
