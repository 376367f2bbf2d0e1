/*
 * Delivers the dumbbell to Cindy, then destroys its own object, so the handover has to come first.
 */
#include "stories/BubbaNeedsFriends/NF2DumbbellActor.h"

#include "engine/core/GameObject.h"
#include "stories/BubbaNeedsFriends/NF2CindyActor.h"

namespace game {

void NF2DumbbellActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    if (cindyActor) cindyActor->GetTheDumbbel();
    GameObject::Destroy(gameObject());
}

}  // namespace game
