/*
 * Plays a sound when the level starts, then waits for the touch to be processed, which drops the
 * helmet to its landing point. When the fall ends, the helmet picture is swapped for the boat.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon15_HelmetActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool QuestForZorbelDragon15_HelmetActor::ReferencesSet() const {
    return agentbubba::AllSet(fallRef, helmetBoat, helmet, firstSound, hitGroundSound);
}

void QuestForZorbelDragon15_HelmetActor::Start() {
    InteractableObjectsActorAbstract::Start();
    LevelActor::CheckIfSoundOnAndPlay(firstSound.get());
}

void QuestForZorbelDragon15_HelmetActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    // Turning and falling start together and last equally long, so the helmet lands already at its
    // final angle; only the move carries the landing callback, which therefore runs once.
    agentbubba::RotateTo(transform(), fallRef.get(), fallDuration);
    agentbubba::MoveTo(transform(), fallRef.get(), fallDuration).OnComplete([this] {
        LevelActor::CheckIfSoundOnAndPlay(hitGroundSound.get());
        agentbubba::SetShown(helmet.get(), false);
        agentbubba::SetShown(helmetBoat.get(), true);
    });
}

}  // namespace game
