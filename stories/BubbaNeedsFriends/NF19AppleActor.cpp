/*
 * Settles a dropped apple or hay bundle in its target and then tells the one who counts it: apples
 * go to Bubba's AppleListener, hay to the cow's HayCollected. Neither actor keeps a count of its
 * own.
 */
#include "stories/BubbaNeedsFriends/NF19AppleActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/BubbaNeedsFriends/NF19BubbaActor.h"
#include "stories/BubbaNeedsFriends/NF19CowActor.h"
#include "stories/BubbaNeedsFriends/NFActorMoves.h"

namespace game {

void NF19AppleActor::ObjectProcess(LevelTaskOfficer* _relatedLevelTaskOfficer) {
    InteractableObjectsActorAbstract::ObjectProcess(_relatedLevelTaskOfficer);
    nfl::SettleInTarget(*this);
    if (bubbaActor) bubbaActor->AppleListener();
}

void NF19HayActor::ObjectProcess(LevelTaskOfficer* _relatedLevelTaskOfficer) {
    InteractableObjectsActorAbstract::ObjectProcess(_relatedLevelTaskOfficer);
    nfl::SettleInTarget(*this);
    if (cowActor) cowActor->HayCollected();
}

}  // namespace game
