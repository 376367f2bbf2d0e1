/*
 * Slides the peel onto its target and on arrival sets the guard's eliminated flag, which Bubba's
 * ObjectProcess and the guard's CallPatrolling both read to choose between a slip and a hit.
 */
#include "stories/AgentBubba/AgentBubba11_BananaTrashActor.h"

#include "engine/tween/Tweens.h"
#include "stories/AgentBubba/AgentBubba11_GuardActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba11_BananaTrashActor::ReferencesSet() const {
    return agentbubba::AllSet(bananaTrashTarget, guardActor);
}

void AgentBubba11_BananaTrashActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    // With no target the flag stays false, so the guard still catches Bubba.
    if (!bananaTrashTarget) return;
    transform()->SetParent(bananaTrashTarget.get(), true);
    // The guard only slips once the peel lies still on his path.
    agentbubba::MoveTo(transform(), bananaTrashTarget.get(), 0.2f).OnComplete([this] {
        if (guardActor) guardActor->eliminated = true;
    });
}

}  // namespace game
