/*
 * Arms Smith when the gun is used, which also bars his gunman from shooting, then turns off the
 * gun's image while its object stays active.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho9_GunActor.h"

#include "engine/core/GameObject.h"
#include "stories/SmithJoeVWho/SmithJoeVWho9_SmithActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

void SmithJoeVWho9_GunActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    if (smithActor) smithActor->EquipTheGun();
    smithjoevwho::SetPictureOn(gameObject(), false);
}

}  // namespace game
