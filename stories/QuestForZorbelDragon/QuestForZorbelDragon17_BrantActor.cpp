/*
 * Plays Brant's opening sound, then handles his defeat when the water dragon calls StickToWall.
 * The zorbel's fall and the change of pose begin at once, while a coroutine delays the others' joy
 * and the end of the level.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon17_BrantActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon17_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon17_NedActor.h"

namespace game {

bool QuestForZorbelDragon17_BrantActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, normal, onWall, zorbelFallRef, zorbel, nedActor, aryaActor, brantSinisterSound);
}

void QuestForZorbelDragon17_BrantActor::Start() { LevelActor::CheckIfSoundOnAndPlay(brantSinisterSound.get()); }

void QuestForZorbelDragon17_BrantActor::StickToWall() {
    agentbubba::MoveTo(zorbel.get(), zorbelFallRef.get(), 0.3f).SetEase(Ease::OutSine);
    agentbubba::SetShown(normal.get(), false);
    agentbubba::SetShown(onWall.get(), true);
    StartCoroutine(EndProcess());
}

Routine QuestForZorbelDragon17_BrantActor::EndProcess() {
    // This second lets the 0.3 s fall finish and the pinned pose be seen before the task is
    // reported.
    co_await WaitForSeconds{1.0f};
    if (aryaActor) aryaActor->GetHappy();
    if (nedActor) nedActor->GetHappy();
    agentbubba::CompleteTask(levelActor.get(), "BrantWalled");
}

}  // namespace game
