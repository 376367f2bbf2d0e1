/*
 * Animates the burning dragon with three endless loops and reacts to the pours that the bucket
 * reports. Start stores the head's position, starts both fire sounds and builds the loops.
 * FireOffSmokesOn then swaps fire for smoke on the named part and counts the pour. On the second
 * pour it completes the level task and makes Arya happy.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon8_DragonActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon8_AryaActor.h"

namespace game {

using agentbubba::SetShown;

bool QuestForZorbelDragon8_DragonActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, aryaActor, chin, head, headMoveRef, fireBall, fireLoopMouth, fireLoopTail,
                              happySound, eyeBrow) &&
           fireList.size() == 2 && fireList[0] && fireList[1] && !headSmokes.empty() && !tailSmokes.empty();
}

void QuestForZorbelDragon8_DragonActor::Start() {
    // Stored before HeadMove runs, because the loop uses this position as its way back; storing it
    // later would send the head to an unset point.
    if (head) headStartPos = head->position();
    LevelActor::CheckIfSoundOnAndPlay(fireLoopMouth.get());
    LevelActor::CheckIfSoundOnAndPlay(fireLoopTail.get());
    HeadMove();
    FireBallAnim();
    TailFlameAnim();
}

void QuestForZorbelDragon8_DragonActor::HeadMove() {
    if (!head || !headMoveRef) return;
    // One loop takes 0.8 seconds, 0.4 to the reference and 0.4 back.
    Sequence s = Tweens::NewSequence();
    s.Append(agentbubba::MoveTo(head.get(), headMoveRef.get(), 0.4f));
    s.Append(Tweens::Move(head.get(), headStartPos, 0.4f));
    s.SetLoops(-1);
    headMoveSequence = s;
}

void QuestForZorbelDragon8_DragonActor::FireBallAnim() {
    if (!fireBall) return;
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::Scale(fireBall.get(), Vector3{1.5f, 1.5f, 1.5f}, 1.2f));
    s.Append(Tweens::Scale(fireBall.get(), Vector3::one(), 1.2f));
    s.SetLoops(-1);
    fireBallSequence = s;
}

void QuestForZorbelDragon8_DragonActor::TailFlameAnim() {
    // Only entry 1, the tail fire, flickers here, so a list with fewer than two entries has
    // nothing to animate.
    if (fireList.size() < 2 || !fireList[1]) return;
    Transform* flame = fireList[1]->transform();
    Sequence s = Tweens::NewSequence();
    // Width and height take turns being the smaller one before both return to full size, a flicker
    // that repeats every 0.3 seconds.
    s.Append(Tweens::Scale(flame, Vector3{0.8f, 0.9f, 1.0f}, 0.1f));
    s.Append(Tweens::Scale(flame, Vector3{0.9f, 0.8f, 1.0f}, 0.1f));
    s.Append(Tweens::Scale(flame, Vector3::one(), 0.1f));
    s.SetLoops(-1);
    fireSequence = s;
}

void QuestForZorbelDragon8_DragonActor::HeadFireIsGone() {
    if (chin) Tweens::Rotate(chin.get(), Vector3::zero(), 0.2f);
}

void QuestForZorbelDragon8_DragonActor::FireOffSmokesOn(const std::string& part) {
    // Pours are counted, not fires: a pour that missed both still counts.
    counter += 1;
    if (part == "head") {
        // The head's loop ends with the head fire, while a pour on the tail leaves it running. The
        // kill stops the head where it is at that moment, not at headStartPos.
        headMoveSequence.Kill();
        HeadFireIsGone();
        if (!fireList.empty()) SetShown(fireList[0].get(), false);
        for (auto& smoke : headSmokes) SetShown(smoke.get(), true);
        if (fireLoopMouth) fireLoopMouth->Stop();
    } else if (part == "tail") {
        if (fireList.size() > 1) SetShown(fireList[1].get(), false);
        for (auto& smoke : tailSmokes) SetShown(smoke.get(), true);
        if (fireLoopTail) fireLoopTail->Stop();
    }
    // The test is for exactly 2, so the ending runs once: a third pour would make the counter 3
    // and skip it. The order of the two parts does not matter.
    if (counter == 2) {
        SetShown(eyeBrow.get(), false);
        LevelActor::CheckIfSoundOnAndPlay(happySound.get());
        agentbubba::CompleteTask(levelActor.get(), "firesAreGone");
        if (aryaActor) aryaActor->GetHappy();
    }
}

}  // namespace game
