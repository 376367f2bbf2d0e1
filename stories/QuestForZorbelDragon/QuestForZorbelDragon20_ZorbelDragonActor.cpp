/*
 * Keeps the dragon flapping and nodding until the level's task list is empty, then turns it happy.
 * Other actors reach it through EatWorms and TaskInformer, and both end in ReportLater, which
 * tells the officer after a delay. Update counts no tasks itself: it polls the officer's taskList,
 * raises Alldone once and stops the loops begun in Start.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon20_ZorbelDragonActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::RotateTo;

bool QuestForZorbelDragon20_ZorbelDragonActor::ReferencesSet() const {
    return agentbubba::AllSet(_relatedLevelTaskOfficer, _mouthAnchor, wing1, wing1Ref, wing1Ref2, wing2, wing2Ref, wing2Ref2,
                              head, headRef1, headRef2, _headAngry, _headHappy, _nedRubbing, _nedHappy, aryaHappySound,
                              dragonHappySound);
}

void QuestForZorbelDragon20_ZorbelDragonActor::Start() { Anims(); }

void QuestForZorbelDragon20_ZorbelDragonActor::Anims() {
    Sequence wings = Tweens::NewSequence();
    wings.Append(RotateTo(wing1.get(), wing1Ref2.get(), 0.4f));
    // Joined to the turn before it, so both wings beat together; one full beat takes 0.8 seconds,
    // against 1.6 for a nod.
    wings.Join(RotateTo(wing2.get(), wing2Ref2.get(), 0.4f));
    wings.Append(RotateTo(wing1.get(), wing1Ref.get(), 0.4f));
    wings.Join(RotateTo(wing2.get(), wing2Ref.get(), 0.4f));
    // -1 repeats without end, so the handle is kept for KillAnims to stop it.
    wings.SetLoops(-1);
    wingSequence = wings;
    Sequence nod = Tweens::NewSequence();
    nod.Append(RotateTo(head.get(), headRef2.get(), 0.8f));
    nod.Append(RotateTo(head.get(), headRef1.get(), 0.8f));
    nod.SetLoops(-1);
    headSequence = nod;
}

void QuestForZorbelDragon20_ZorbelDragonActor::KillAnims() {
    wingSequence.Kill();
    headSequence.Kill();
}

void QuestForZorbelDragon20_ZorbelDragonActor::EatWorms(GameObject* worms) {
    // Six yoyo passes of 0.5 seconds are three chews, and the even count leaves the mouth at its
    // starting angle. The report thus comes after 3 + 2 = 5 seconds.
    if (_mouthAnchor)
        Tweens::LocalRotate(_mouthAnchor.get(), {0, 0, 10}, 0.5f).SetLoops(6, LoopType::Yoyo).OnComplete([this] {
            TaskInformer("WormEaten");
        });
    if (worms) worms->SetActive(false);
}

void QuestForZorbelDragon20_ZorbelDragonActor::TaskInformer(const std::string& taskCode) { StartCoroutine(ReportLater(taskCode)); }

void QuestForZorbelDragon20_ZorbelDragonActor::TaskInformer2(const std::string& taskCode) { StartCoroutine(ReportLater(taskCode)); }

// taskCode is taken by value because the coroutine resumes when the caller's string may be gone.
Routine QuestForZorbelDragon20_ZorbelDragonActor::ReportLater(std::string taskCode) {
    co_await WaitForSeconds{2.0f};
    if (_relatedLevelTaskOfficer) _relatedLevelTaskOfficer->TaskIsCompleted(taskCode);
}

void QuestForZorbelDragon20_ZorbelDragonActor::Update() {
    if (Alldone || !_relatedLevelTaskOfficer || !_relatedLevelTaskOfficer->taskList.empty()) return;
    // Raised before the changes below, so they happen once.
    Alldone = true;
    agentbubba::SetShown(_headAngry.get(), false);
    agentbubba::SetShown(_headHappy.get(), true);
    agentbubba::SetShown(_nedRubbing.get(), false);
    agentbubba::SetShown(_nedHappy.get(), true);
    KillAnims();
    LevelActor::CheckIfSoundOnAndPlay(aryaHappySound.get());
    LevelActor::CheckIfSoundOnAndPlay(dragonHappySound.get());
}

}  // namespace game
