/*
 * Plays Brant's part as a chain of timed sequences, with a pause in the middle while the cage
 * falls. On start he waits, works the lever and sends the cage down; the cage calls back when it
 * lands, and only then does he wrench the handle off. The same sequence goes on to the sword's
 * input and his walk away, so the steps hang on one another's timing.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon9_BrantActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon9_CageActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon9_LeverActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon9_SwordActor.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::RotateTo;

bool QuestForZorbelDragon9_BrantActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, swordActor, armTop, armBottom, armTopOpenRef, armBottomOpenRef,
                              armTopBreakRef, handle, handleRef1, handleRef2, walkRef1, walkRef2, walkTarget,
                              cageActor, leverActor, brokenHandle, head1, head2, leverBreakSound, laughSound);
}

void QuestForZorbelDragon9_BrantActor::Start() { CageCallAnim(); }

void QuestForZorbelDragon9_BrantActor::CageCallAnim() {
    Sequence s = Tweens::NewSequence();
    s.AppendInterval(1.0f);
    // A callback takes no time, so the lever's own 0.3 s turn and the four arm tweens all start at
    // 1.0 s, and the cage is sent down at 1.3 s.
    s.AppendCallback([this] {
        if (leverActor) leverActor->HandleOpen();
    });
    s.Append(MoveTo(armTop.get(), armTopOpenRef.get(), 0.3f));
    s.Join(MoveTo(armBottom.get(), armBottomOpenRef.get(), 0.3f));
    s.Join(RotateTo(armTop.get(), armTopOpenRef.get(), 0.3f));
    s.Join(RotateTo(armBottom.get(), armBottomOpenRef.get(), 0.3f));
    s.AppendCallback([this] {
        if (cageActor) cageActor->GoBottom();
    });
    cageCallSequence = s;
}

void QuestForZorbelDragon9_BrantActor::BreakTheHandle() {
    Sequence s = Tweens::NewSequence();
    s.AppendInterval(0.2f);
    s.AppendCallback([this] { LevelActor::CheckIfSoundOnAndPlay(leverBreakSound.get()); });
    // Each jerk takes 0.4 s: the arm pulls to the break pose as the handle turns to handleRef1,
    // then both go back. After the 0.2 s wait, three of them put the break at 0.2 + 3 × 0.4 = 1.4
    // s.
    for (int jerk = 0; jerk < 3; ++jerk) {
        s.Append(MoveTo(armTop.get(), armTopBreakRef.get(), 0.2f));
        s.Join(RotateTo(handle.get(), handleRef1.get(), 0.2f));
        s.Append(MoveTo(armTop.get(), armTopOpenRef.get(), 0.2f));
        s.Join(RotateTo(handle.get(), handleRef2.get(), 0.2f));
    }
    s.AppendCallback([this] {
        if (leverActor) leverActor->GetBroken();
        agentbubba::SetShown(brokenHandle.get(), true);
        GetHappy();
    });
    s.AppendInterval(0.5f);
    // Comes 0.5 s after the break, so the sword is dealt with only when the handle has been
    // replaced by the broken one.
    s.AppendCallback([this] { agentbubba::TakeInput(swordActor.get()); });
    s.AppendInterval(0.5f);
    s.AppendCallback([this] { WalkAway(); });
    breakHandleSequence = s;
}

void QuestForZorbelDragon9_BrantActor::GetHappy() {
    LevelActor::CheckIfSoundOnAndPlay(laughSound.get());
    agentbubba::SetShown(head1.get(), false);
    agentbubba::SetShown(head2.get(), true);
}

void QuestForZorbelDragon9_BrantActor::WalkAway() {
    // Turned round by a mirror of his scale.
    Tweens::Scale(transform(), Vector3{-0.5f, 0.5f, 0.5f}, 0.0f);
    // This move runs on its own beside the rocking below. It ends after 2 s, while walkSequence
    // repeats its 0.4 s sway without end and has to be stopped through that field.
    MoveTo(transform(), walkTarget.get(), 2.0f);
    Sequence s = Tweens::NewSequence();
    s.Append(RotateTo(transform(), walkRef2.get(), 0.2f));
    s.Append(RotateTo(transform(), walkRef1.get(), 0.2f));
    s.SetLoops(-1);
    walkSequence = s;
}

}  // namespace game
