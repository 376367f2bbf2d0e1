/*
 * Once the base class has processed the drop, the bat glides to ref1 in 0.2 s, and its arrival
 * starts the rat's attack.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho3_BaseballBatActor.h"

#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho3_RatActor.h"

namespace game {

void SmithJoeVWho3_BaseballBatActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    agentbubba::MoveTo(transform(), ref1.get(), 0.2f).OnComplete([this] {
        if (ratActor) ratActor->AttackBat();
    });
}

}  // namespace game
