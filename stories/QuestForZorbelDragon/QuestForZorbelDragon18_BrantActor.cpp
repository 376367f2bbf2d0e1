/*
 * Plays out a race between Brant's run and the handing over of the fake zorbel. Start sets off the
 * run and the falling drops together. If the run completes, HoldTheRealZorbel fails the task; if
 * the fake arrives first, HoldTheFakeZorbel kills the run, and Explosion later completes the task.
 * Both endings stop Arya and swap Brant's running picture for the holding one.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon18_BrantActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon18_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon18_FakeZorbelActor.h"

namespace game {

bool QuestForZorbelDragon18_BrantActor::ReferencesSet() const {
    // The child count is read last, after dropContainer itself has been checked; three children
    // are needed because DropSystem launches indices 0 to 2.
    return agentbubba::AllSet(levelActor, running, holding, exploded, fakeZorbelRef, explosion, runRef, realZorbel,
                              realZorbelRef, dropContainer, dropPos1, dropPos2, dropPos3, dropYRef, aryaActor,
                              fakeZorbelActor, laughSound, explosionSound) &&
           dropContainer->childCount() >= 3;
}

void QuestForZorbelDragon18_BrantActor::Start() {
    agentbubba::MoveTo(transform(), runRef.get(), runDuration).OnComplete([this] { HoldTheRealZorbel(); });
    DropSystem();
}

// One pass takes 0.3 + 0.2 + 0.25 = 0.75 s, so ten loops last 7.5 s, just inside the default run
// of 8 s. A fall takes 0.6 s, so each drop is hidden again before its next launch 0.75 s later.
void QuestForZorbelDragon18_BrantActor::DropSystem() {
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] { LaunchDrop(0, dropPos1.get()); });
    s.AppendInterval(0.3f);
    s.AppendCallback([this] { LaunchDrop(1, dropPos2.get()); });
    s.AppendInterval(0.2f);
    s.AppendCallback([this] { LaunchDrop(2, dropPos3.get()); });
    s.AppendInterval(0.25f);
    s.SetLoops(10);
    dropSystemSequence = s;
}

void QuestForZorbelDragon18_BrantActor::LaunchDrop(int index, Transform* from) {
    if (!dropContainer || index >= dropContainer->childCount() || !from || !dropYRef) return;
    Transform* drop = dropContainer->GetChild(index);
    const Vector3 start = from->position();
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([drop] { drop->gameObject()->SetActive(true); });
    // The zero-length move puts the reused drop back at the top; the fall then changes only y,
    // down to the height of dropYRef.
    s.Append(Tweens::Move(drop, start, 0.0f));
    s.Append(Tweens::Move(drop, {start.x, dropYRef->position().y, start.z}, 0.6f).SetEase(Ease::InExpo));
    s.AppendCallback([drop] { drop->gameObject()->SetActive(false); });
    (index == 0 ? dropSequence1 : dropSequence2) = s;
}

void QuestForZorbelDragon18_BrantActor::HoldTheFakeZorbel(Transform* fakeZorbel) {
    if (holdingTheRealZorbel || !fakeZorbel) return;
    LevelActor::CheckIfSoundOnAndPlay(laughSound.get());
    // His run ends here: its completion never comes.
    Tweens::Kill(transform());
    if (aryaActor) aryaActor->StopRunning();
    agentbubba::SetShown(running.get(), false);
    agentbubba::SetShown(holding.get(), true);
    if (fakeZorbelRef) fakeZorbel->SetParent(fakeZorbelRef.get(), true);
    // Parenting comes before this move, since local zero is measured from the new parent. The
    // explosion starts only once the fake has reached his hands.
    Tweens::LocalMove(fakeZorbel, Vector3::zero(), 0.2f).OnComplete([this] { Explosion(); });
}

void QuestForZorbelDragon18_BrantActor::Explosion() {
    Sequence s = Tweens::NewSequence();
    s.AppendInterval(2.0f);
    s.AppendCallback([this] { LevelActor::CheckIfSoundOnAndPlay(explosionSound.get()); });
    s.Append(Tweens::Scale(explosion.get(), Vector3{2, 2, 2}, 0.3f));
    s.AppendCallback([this] {
        agentbubba::SetShown(holding.get(), false);
        agentbubba::SetShown(exploded.get(), true);
    });
    s.Append(Tweens::Scale(explosion.get(), Vector3::zero(), 0.3f));
    s.AppendInterval(0.5f);
    s.AppendCallback([this] {
        if (aryaActor) aryaActor->GetHappy();
        agentbubba::CompleteTask(levelActor.get(), "AryaGotTheZorbel");
    });
    explosionSequence = s;
}

void QuestForZorbelDragon18_BrantActor::HoldTheRealZorbel() {
    LevelActor::CheckIfSoundOnAndPlay(laughSound.get());
    // The run is over, so the fake can no longer be picked up.
    if (fakeZorbelActor)
        if (auto* object = fakeZorbelActor->GetComponent<InteractibleObjectActor>()) object->interactable = false;
    if (aryaActor) aryaActor->StopRunning();
    agentbubba::SetShown(running.get(), false);
    agentbubba::SetShown(holding.get(), true);
    if (realZorbel && realZorbelRef) {
        realZorbel->SetParent(realZorbelRef.get(), true);
        Tweens::LocalMove(realZorbel.get(), Vector3::zero(), 0.2f);
    }
    // Makes HoldTheFakeZorbel return at once if the fake still reaches him after this point.
    holdingTheRealZorbel = true;
    agentbubba::FailTask(levelActor.get(), 0.5f);
}

}  // namespace game
