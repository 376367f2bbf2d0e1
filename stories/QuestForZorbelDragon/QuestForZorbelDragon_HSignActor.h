#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class QuestForZorbelDragon_PortalActor;

// One of the two H signs: dropped on its slot it snaps in and tells the portal.
class QuestForZorbelDragon_HSignActor : public InteractableObjectsActorAbstract {
public:
    Ref<QuestForZorbelDragon_PortalActor> portalActor;
    Ref<Transform> hPosRef;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    bool ReferencesSet() const;
};

}  // namespace game
