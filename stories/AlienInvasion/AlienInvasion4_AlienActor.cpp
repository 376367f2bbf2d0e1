/*
 * Ties the alien to the rope: he is parented to its anchor if there is one, and his eyes and mouth
 * change either way.
 */
#include "stories/AlienInvasion/AlienInvasion4_AlienActor.h"

#include "game/actors/InteractableObjectsActorAbstract.h"

namespace game {

void AlienInvasion4_AlienActor::SetParent() {
    if (alienAnchor) transform()->SetParent(alienAnchor.get());
    InteractableObjectsActorAbstract::SwitchStates(eye1.get(), eye2.get());
    InteractableObjectsActorAbstract::SwitchStates(mouth1.get(), mouth2.get());
}

}  // namespace game
