#include "stories/SmithJoeVWho/SmithJoeVWho8_RoseActor.h"

#include "engine/core/GameObject.h"
#include "stories/SmithJoeVWho/SmithJoeVWho8_BruteActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

void SmithJoeVWho8_RoseActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    // Once he strikes he takes no rose: it stays where it was dropped.
    if (!bruteActor || bruteActor->striking) return;
    smithjoevwho::SetPictureOn(gameObject(), false);
    DisableRose();
    bruteActor->GetRose();
}

void SmithJoeVWho8_RoseActor::DisableRose() { smithjoevwho::SetInteractable(this, false); }

}  // namespace game
