/*
 * Gives Bubba the hat, then destroys its own object, since Bubba shows a hat of his own.
 */
#include "stories/BubbaNeedsFriends/NF8CrewHatActor.h"

#include "engine/core/GameObject.h"
#include "stories/BubbaNeedsFriends/NF8BubbaActor.h"

namespace game {

void NF8CrewHatActor::ObjectProcess(LevelTaskOfficer* officer) {
    (void)officer;
    if (bubbaActor) bubbaActor->ActivateCrewHat();
    GameObject::Destroy(gameObject());
}

}  // namespace game
