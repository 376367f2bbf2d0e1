/*
 * Each accepted touch mirrors the dragon, and a swing of the tail strikes a Viking down.
 * ObjectProcess lets one turn through per turnFrequency, while HitTheViking counts the strikes and
 * lets the struck Viking fall partway through the swing. The second strike also sets off Arya's
 * cheer and completes the task.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon5_DragonActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon5_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon5_VikingActor.h"

namespace game {

using agentbubba::RotateTo;

bool QuestForZorbelDragon5_DragonActor::ReferencesSet() const {
    return agentbubba::AllSet(tail, tailRef1, tailRef2, aryaActor, turn, slap, battle);
}

void QuestForZorbelDragon5_DragonActor::Start() {
    InteractableObjectsActorAbstract::Start();
    LevelActor::CheckIfSoundOnAndPlay(battle.get());
    if (tail) tailStartEuler = tail->eulerAngles();
    nextTurn = Time::time() + turnFrequency;
}

void QuestForZorbelDragon5_DragonActor::ObjectProcess(LevelTaskOfficer* officer) {
    // With turnFrequency at 0.2, a touch at 5.0 s shuts out others until 5.2 s. A Viking who
    // arrives sets dead, and from then on touches do nothing.
    if (dead || nextTurn > Time::time()) return;
    nextTurn = Time::time() + turnFrequency;
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    if (auto* object = GetComponent<InteractibleObjectActor>()) object->interactable = true;
    LevelActor::CheckIfSoundOnAndPlay(turn.get());
    // The tween has no length, so the flip is immediate: an x scale of 1 becomes -1, and the next
    // turn brings back 1.
    Tweens::ScaleX(transform(), -transform()->localScale().x, 0.0f);
}

void QuestForZorbelDragon5_DragonActor::HitTheViking(Transform* viking) {
    ++killedEnemyCounter;
    // Looked up now and captured by value, because the callback runs 0.5 s later, after both tail
    // swings.
    Ref<QuestForZorbelDragon5_VikingActor> struck = viking ? viking->gameObject()->GetComponent<QuestForZorbelDragon5_VikingActor>() : nullptr;
    Sequence s = Tweens::NewSequence();
    s.Append(RotateTo(tail.get(), tailRef1.get(), 0.3f));
    s.Append(RotateTo(tail.get(), tailRef2.get(), 0.2f));
    s.AppendCallback([this] { LevelActor::CheckIfSoundOnAndPlay(slap.get()); });
    s.AppendCallback([struck] {
        if (struck) struck->GetKilled();
    });
    if (tail) s.Append(Tweens::Rotate(tail.get(), tailStartEuler, 0.15f));
    tailHitSequence = s;
    // The sequence has only been built here, so Arya and the task react at the strike itself, not
    // at the end of the swing.
    if (killedEnemyCounter < 2) return;
    if (aryaActor) aryaActor->HappyArya();
    if (auto* object = GetComponent<InteractibleObjectActor>()) object->TaskIsCompleted();
}

}  // namespace game
