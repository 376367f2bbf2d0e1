/*
 * Either item is shown on Bubba and then counted, so the order of collecting is free. The second
 * one changes Mary's and Bubba's faces and completes the cannon's task.
 */
#include "stories/BubbaNeedsFriends/NF8BubbaActor.h"

#include "engine/core/GameObject.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NF8CannonActor.h"

namespace game {

void NF8BubbaActor::ActivateEyeBand() {
    agentbubba::SetShown(eyeBand.get(), true);
    CheckIfAllCollected();
}

void NF8BubbaActor::ActivateCrewHat() {
    agentbubba::SetShown(crewHat.get(), true);
    CheckIfAllCollected();
}

void NF8BubbaActor::CheckIfAllCollected() {
    // Tested before the increment: the first item sees 0 and passes by, the second sees 1.
    if (collectedItems > 0) {
        nf::Swap(sadMaryFace.get(), happyMaryFace.get());
        nf::Swap(sadBubbaFace.get(), hapyBubbaFace.get());
        if (auto* cannon = cannonActor ? cannonActor->GetComponent<InteractibleObjectActor>() : nullptr)
            cannon->TaskIsCompleted();
    }
    ++collectedItems;
}

}  // namespace game
