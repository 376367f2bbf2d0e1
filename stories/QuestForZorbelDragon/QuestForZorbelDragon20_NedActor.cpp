/*
 * Runs the belly rub as a tween sequence: the first callback swaps the pictures, starts the sound
 * and tells the dragon, and a second one stops the sound 4.5 seconds later.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon20_NedActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon20_ZorbelDragonActor.h"

namespace game {

bool QuestForZorbelDragon20_NedActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, _nedRubbing, nedVisual, _zorbelDragonActor, pettingSound);
}

void QuestForZorbelDragon20_NedActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] {
        agentbubba::SetShown(_nedRubbing.get(), true);
        agentbubba::SetShown(nedVisual.get(), false);
        LevelActor::CheckIfSoundOnAndPlay(pettingSound.get());
        // TaskInformer waits two seconds before it reports, so the task can complete while the
        // rubbing sound still has 2.5 seconds to run.
        if (_zorbelDragonActor) _zorbelDragonActor->TaskInformer("BellyRub");
    });
    s.AppendInterval(4.5f);
    s.AppendCallback([this] {
        if (pettingSound) pettingSound->Stop();
    });
    pettingSequence = s;
}

}  // namespace game
