/*
 * A tap turns the cannon to its shooting angle and unlocks the ball, so aiming comes before
 * loading.
 */
#include "stories/BubbaNeedsFriends/NF8CannonActor.h"

#include "engine/core/GameObject.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NF8CannonBallActor.h"

namespace game {

void NF8CannonActor::ObjectProcess(LevelTaskOfficer* officer) {
    (void)officer;
    agentbubba::RotateTo(cannonAnchor.get(), cannonShootRef.get(), 0.2f);
    // Unlocked as the turn starts, without waiting for its 0.2 s.
    if (cannonBallActor) nf::SetInteractable(cannonBallActor->GetComponent<InteractibleObjectActor>(), true);
}

}  // namespace game
