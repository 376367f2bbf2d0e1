/*
 * Slides the rock up and down between the height saved in Start and its top point.
 */
#include "stories/BubbaNeedsFriends/NF18RockActor.h"

#include "stories/BubbaNeedsFriends/NFActorMoves.h"

namespace game {

void NF18RockActor::Start() {
    InteractableObjectsActorAbstract::Start();
    startYPos = transform()->position().y;
}

void NF18RockActor::SlideProcess(Vector2 slideVector) {
    // Without a top point both limits are startYPos, so the rock has no room to move.
    nfl::SlideVertically(transform(), slideVector, slideCoefficient, startYPos,
                        rockTopPoint ? rockTopPoint->position().y : startYPos);
}

}  // namespace game
