/*
 * When processed, the item tells its Bubba to activate the eye band, then destroys its own object.
 */
#include "stories/BubbaNeedsFriends/NF8EyeBandActor.h"

#include "engine/core/GameObject.h"
#include "stories/BubbaNeedsFriends/NF8BubbaActor.h"

namespace game {

void NF8EyeBandActor::ObjectProcess(LevelTaskOfficer* officer) {
    (void)officer;
    if (bubbaActor) bubbaActor->ActivateEyeBand();
    GameObject::Destroy(gameObject());
}

}  // namespace game
