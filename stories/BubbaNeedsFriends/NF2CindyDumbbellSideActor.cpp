/*
 * Passes a tap on one arm to Cindy, who decides whether it becomes a lift.
 */
#include "stories/BubbaNeedsFriends/NF2CindyDumbbellSideActor.h"

#include "stories/BubbaNeedsFriends/NF2CindyActor.h"

namespace game {

void NF2CindyDumbbellSideActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    if (cindyActor) cindyActor->WorkWithDumbbell(frontArm);
}

}  // namespace game
