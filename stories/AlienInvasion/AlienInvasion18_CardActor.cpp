/*
 * Slides the card to the object its interaction targets and opens the door from the end of that
 * slide.
 */
#include "stories/AlienInvasion/AlienInvasion18_CardActor.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AlienInvasion/AlienInvasion18_DoorActor.h"

namespace game {

void AlienInvasion18_CardActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    GameObject* reader = relatedInteractableActor ? relatedInteractableActor->targetObject.get() : nullptr;
    // Without a reader there is no slide, and so no call to Open.
    if (!reader) return;
    Tweens::Move(transform(), reader->transform()->position(), 0.2f).OnComplete([this] {
        if (doorActor) doorActor->Open();
    });
}

}  // namespace game
