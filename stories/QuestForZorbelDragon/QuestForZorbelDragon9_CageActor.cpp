/*
 * Moves the cage between its two references and passes the scene on at the end of each move. The
 * fall, asked for by Brant, ends by telling him to break the handle. The rise, asked for by the
 * lever, ends by completing the level's task and cheering the captives.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon9_CageActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon9_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon9_BrantActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon9_NedActor.h"

namespace game {

bool QuestForZorbelDragon9_CageActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, bottomRef, topRef, brantActor, aryaActor, nedActor, cageCloseSound,
                              cageRiseSound);
}

void QuestForZorbelDragon9_CageActor::GoBottom() {
    LevelActor::CheckIfSoundOnAndPlay(cageCloseSound.get());
    // Brant is called from the tween's completion, 0.3 s later, so he doesn't start on the handle
    // while the cage is still falling.
    agentbubba::MoveTo(transform(), bottomRef.get(), 0.3f).OnComplete([this] { CageCloseProcess(); });
}

void QuestForZorbelDragon9_CageActor::CageCloseProcess() {
    if (brantActor) brantActor->BreakTheHandle();
}

void QuestForZorbelDragon9_CageActor::GoTop() {
    LevelActor::CheckIfSoundOnAndPlay(cageRiseSound.get());
    agentbubba::MoveTo(transform(), topRef.get(), 0.4f).OnComplete([this] { CageOpenProcess(); });
}

void QuestForZorbelDragon9_CageActor::CageOpenProcess() { MakeHappy(); }

void QuestForZorbelDragon9_CageActor::MakeHappy() {
    // The task is reported in the same call that changes the faces, 0.4 s after the rise begins.
    agentbubba::CompleteTask(levelActor.get(), "SavedFromCage");
    if (aryaActor) aryaActor->GetHappy();
    if (nedActor) nedActor->GetHappy();
}

}  // namespace game
