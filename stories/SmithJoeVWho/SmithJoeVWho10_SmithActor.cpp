/*
 * Reports to the brute just as Joe does and waits for his GoTarget, which here also starts a
 * sound.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho10_SmithActor.h"

#include "engine/audio/AudioSource.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho10_BruteActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

void SmithJoeVWho10_SmithActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    smithjoevwho::MoveOntoTarget(*this, [this] {
        if (bruteActor) bruteActor->GetInformedTeammateReached();
    });
}

void SmithJoeVWho10_SmithActor::GoTarget() {
    // This is the one sound of the walk; the brute and Joe move off without any.
    LevelActor::CheckIfSoundOnAndPlay(tipToeSound.get());
    agentbubba::MoveTo(transform(), targetRef.get(), 2.0f);
}

}  // namespace game
