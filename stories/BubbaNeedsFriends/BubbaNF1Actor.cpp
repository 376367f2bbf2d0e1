/*
 * Hands the tap to the base class first, then asks the linked heart to appear.
 */
#include "stories/BubbaNeedsFriends/BubbaNF1Actor.h"

#include "stories/BubbaNeedsFriends/NF1HeartActor.h"

namespace game {

void BubbaNF1Actor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    if (heart) heart->CreateHeart();
}

}  // namespace game
