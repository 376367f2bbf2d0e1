/*
 * Feeds the worms to the dragon: ObjectProcess hands this object to EatWorms and plays the eating
 * sound, and the dragon reports the meal later.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon20_WormsActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon20_ZorbelDragonActor.h"

namespace game {

bool QuestForZorbelDragon20_WormsActor::ReferencesSet() const {
    const auto* object = GetComponent<InteractibleObjectActor>();
    // The worms need a drag target, so a missing InteractibleObjectActor or an empty targetObject
    // also fails the check.
    return agentbubba::AllSet(_zorbelDragonActor, eatSound) && object && object->targetObject;
}

void QuestForZorbelDragon20_WormsActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    if (_zorbelDragonActor) _zorbelDragonActor->EatWorms(gameObject());
    LevelActor::CheckIfSoundOnAndPlay(eatSound.get());
}

}  // namespace game
