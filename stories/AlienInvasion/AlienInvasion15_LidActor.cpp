/*
 * Swaps the closed lid for the open one on a touch and, in the same moment, starts sliding the
 * paper out over 0.4 s.
 */
#include "stories/AlienInvasion/AlienInvasion15_LidActor.h"

#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

void AlienInvasion15_LidActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    ExtensionMethods::ReplaceWith(lidClosed.get(), lidOpen.get());
    agentbubba::MoveTo(paper.get(), paperTargetRef.get(), 0.4f);
}

}  // namespace game
