/*
 * Moves a touched bush to the place its row hands out. The row also calls PlaceItself directly for
 * bushes nobody touched.
 */
#include "stories/AgentBubba/AgentBubba4_SingleBushActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "stories/AgentBubba/AgentBubba4_BushActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba4_SingleBushActor::ReferencesSet() const { return agentbubba::AllSet(bushActor); }

void AgentBubba4_SingleBushActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    PlaceItself();
}

void AgentBubba4_SingleBushActor::PlaceItself() {
    // Must be set before BushPlaced, which may loop over the bushes still unplaced and would
    // otherwise call this one again.
    placed = true;
    Transform* place = bushActor ? bushActor->BushPlaced(gameObject()->name()) : nullptr;
    // No free place left: the bush stays where it is.
    if (place) Tweens::Move(transform(), place->position(), 0.2f);
}

}  // namespace game
