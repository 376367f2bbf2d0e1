/*
 * Passes the repair on to the linked button when the sticker is processed, then takes the sticker
 * itself off the screen.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho6_StickerActor.h"

#include "engine/core/GameObject.h"
#include "stories/SmithJoeVWho/SmithJoeVWho6_ButtonActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

void SmithJoeVWho6_StickerActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    // With no button linked the sticker still vanishes, but nothing gets fixed.
    if (buttonToFixActor) buttonToFixActor->GetFixed();
    smithjoevwho::SetChildShown(transform(), 0, false);
    smithjoevwho::SetPictureOn(gameObject(), false);
}

}  // namespace game
