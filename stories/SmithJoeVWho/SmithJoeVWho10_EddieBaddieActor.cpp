/*
 * Links the two halves of the level: the work handed to MoveOntoTarget first stops the gunner,
 * then has the brute call Smith and Joe.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho10_EddieBaddieActor.h"

#include "engine/core/GameObject.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho10_BadGuyActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho10_BruteActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

void SmithJoeVWho10_EddieBaddieActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    smithjoevwho::MoveOntoTarget(*this, [this] {
        // The picture is found by index, so it must stay his first child.
        smithjoevwho::SetChildShown(transform(), 0, false);
        agentbubba::SetShown(eddie2.get(), true);
        if (badGuyActor) badGuyActor->StopShooting();
        if (bruteActor) bruteActor->Call();
    });
}

}  // namespace game
