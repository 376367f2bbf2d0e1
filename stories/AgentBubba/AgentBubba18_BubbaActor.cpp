/*
 * Swaps Bubba's mouth for the smile and completes the task "signalGood", a name that has to match
 * the one the scene gives the level.
 */
#include "stories/AgentBubba/AgentBubba18_BubbaActor.h"

#include "engine/core/GameObject.h"
#include "game/core/ExtensionMethods.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba18_BubbaActor::ReferencesSet() const { return agentbubba::AllSet(mouth1, mouth2, levelActor); }

void AgentBubba18_BubbaActor::GetHappy() {
    ExtensionMethods::ReplaceWith(mouth1.get(), mouth2.get());
    agentbubba::CompleteTask(levelActor.get(), "signalGood");
}

}  // namespace game
