#pragma once
#include "engine/core/Object.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace game {

class AlienInvasion19_PanelActor;

// One handle of the panel: touched, it goes down and stays down until the generator restarts.
class AlienInvasion19_HandleActor : public InteractableObjectsActorAbstract {
public:
    Ref<AlienInvasion19_PanelActor> panelActor;
    Ref<GameObject> onMode, offMode;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    void TurnOnTheHandle();

private:
    void TurnOffTheHandle();
};

}  // namespace game
