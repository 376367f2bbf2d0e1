/*
 * Handles the shield once it has been brought to Arya: it is fixed to her hand and reported to the
 * fireball as placed, which the ball reads on landing. The bounce then calls ShieldReflected,
 * which sends the shield on to shieldDoneRef.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon7_ShieldActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon7_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon7_FireActor.h"

namespace game {

bool QuestForZorbelDragon7_ShieldActor::ReferencesSet() const {
    // The hand is not a field here but the targetObject of the InteractibleObjectActor on the same
    // object, so that is checked too.
    auto* object = GetComponent<InteractibleObjectActor>();
    return object && object->targetObject &&
           agentbubba::AllSet(fireActor, shieldDoneRef, aryaActor, shieldReflectSound, placementSound);
}

void QuestForZorbelDragon7_ShieldActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    if (aryaActor) aryaActor->ShieldON_OFF(true);
    auto* object = GetComponent<InteractibleObjectActor>();
    if (object && object->targetObject) {
        Transform* hand = object->targetObject->transform();
        transform()->SetParent(hand, true);
        Tweens::Move(transform(), hand->position(), 0.2f);
    }
    // This flag decides the level: set before the ball lands it means a bounce, otherwise the task
    // fails.
    if (fireActor) fireActor->shieldIsPlaced = true;
    LevelActor::CheckIfSoundOnAndPlay(placementSound.get());
}

void QuestForZorbelDragon7_ShieldActor::ShieldReflected() {
    LevelActor::CheckIfSoundOnAndPlay(shieldReflectSound.get());
    // Gives her the empty arm back as the shield leaves her hand.
    if (aryaActor) aryaActor->ShieldON_OFF(false);
    agentbubba::MoveTo(transform(), shieldDoneRef.get(), 0.4f);
}

}  // namespace game
