/*
 * Turns a press of an arm button into an answer to the TV and a raised arm on Bubba, until the TV
 * is marked lost or won.
 */
#include "stories/BubbaNeedsFriends/NF13ArmControlActor.h"

#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/BubbaNeedsFriends/NF13BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF13TVActor.h"

namespace game {

void NF13ArmControlActor::ObjectProcess(LevelTaskOfficer* _relatedLevelTaskOfficer) {
    InteractableObjectsActorAbstract::ObjectProcess(_relatedLevelTaskOfficer);
    // A button can be pressed any number of times.
    agentbubba::TakeInput(this);
    if (!tvActor || tvActor->levelFailed || tvActor->levelWin) return;
    // The flags were read before this answer, so a press that loses the level still raises its
    // arm.
    tvActor->MakeMove(leftArm ? "leftArm" : "rightArm");
    if (!bubbaActor) return;
    if (leftArm) bubbaActor->LeftArmRaise();
    else bubbaActor->RightArmRaise();
}

}  // namespace game
