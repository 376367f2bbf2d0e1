#include "stories/BubbaNeedsFriends/NF7AttentionActor.h"

#include "stories/BubbaNeedsFriends/NF7ShipActor.h"

namespace game {

// The call keeps the touch and the object's taps: no base reaction.
void NF7AttentionActor::ObjectProcess(LevelTaskOfficer* officer) {
    (void)officer;
    if (shipActor) shipActor->CallTheShip();
}

}  // namespace game
