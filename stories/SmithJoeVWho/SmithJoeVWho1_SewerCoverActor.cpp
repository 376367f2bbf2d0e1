/*
 * Processing the cover moves it to lastPos in 0.4 seconds, and the smoke is told to appear only
 * once that move has completed.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho1_SewerCoverActor.h"

#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho1_SmokeActor.h"

namespace game {

void SmithJoeVWho1_SewerCoverActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    agentbubba::MoveTo(transform(), lastPos.get(), 0.4f).OnComplete([this] {
        if (smokeActor) smokeActor->Appear();
    });
}

}  // namespace game
