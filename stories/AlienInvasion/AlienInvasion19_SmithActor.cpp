/*
 * Swaps in the running picture, starts the 2 s run and completes the task at once, without waiting
 * for the run to end.
 */
#include "stories/AlienInvasion/AlienInvasion19_SmithActor.h"

#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "game/core/ExtensionMethods.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

void AlienInvasion19_SmithActor::Run() {
    ExtensionMethods::ReplaceWith(smithNormal.get(), smithRun.get());
    agentbubba::MoveTo(transform(), runRef.get(), 2.0f);
    agentbubba::CompleteTask(levelActor.get(), "GeneratorDown");
}

}  // namespace game
