/*
 * Arms Joe when the crossbow is used, which also bars his gunman from shooting, then turns off the
 * crossbow's image while its object stays active.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho9_CrossBowActor.h"

#include "engine/core/GameObject.h"
#include "stories/SmithJoeVWho/SmithJoeVWho9_JoeActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

void SmithJoeVWho9_CrossBowActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    if (joeActor) joeActor->EquipCrossbow();
    smithjoevwho::SetPictureOn(gameObject(), false);
}

}  // namespace game
