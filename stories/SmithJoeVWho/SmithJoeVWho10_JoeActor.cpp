/*
 * Reports to the brute from the work handed to MoveOntoTarget, then stays until the brute, having
 * counted two reports, calls GoTarget to send him to targetRef.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho10_JoeActor.h"

#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho10_BruteActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

void SmithJoeVWho10_JoeActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    smithjoevwho::MoveOntoTarget(*this, [this] {
        if (bruteActor) bruteActor->GetInformedTeammateReached();
    });
}

void SmithJoeVWho10_JoeActor::GoTarget() {
    agentbubba::MoveTo(transform(), targetRef.get(), 2.0f);
}

}  // namespace game
