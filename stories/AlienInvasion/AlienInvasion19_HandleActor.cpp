/*
 * Swaps a handle between its up and down pictures and reports each change to the panel, which
 * keeps the count. A touch puts it down; only the panel raises it again.
 */
#include "stories/AlienInvasion/AlienInvasion19_HandleActor.h"

#include "game/actors/InteractibleObjectActor.h"
#include "game/core/ExtensionMethods.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion19_PanelActor.h"
#include "stories/AlienInvasion/AlienInvasionKit.h"

namespace game {

void AlienInvasion19_HandleActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    TurnOffTheHandle();
}

void AlienInvasion19_HandleActor::TurnOffTheHandle() {
    ExtensionMethods::ReplaceWith(onMode.get(), offMode.get());
    if (panelActor) panelActor->InfoActivateAndDeactivateHandle(false);
    // Locked so that one handle cannot be counted off twice. The report above may shut the
    // generator down, but the restart comes a second later, so this lock does not undo the
    // TakeInput of TurnOnTheHandle.
    alien::SetInteractable(this, false);
}

void AlienInvasion19_HandleActor::TurnOnTheHandle() {
    ExtensionMethods::ReplaceWith(offMode.get(), onMode.get());
    if (panelActor) panelActor->InfoActivateAndDeactivateHandle(true);
    agentbubba::TakeInput(this);
}

}  // namespace game
