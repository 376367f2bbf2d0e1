/*
 * Plays Brant's defeat. GetBurned sets him alight, shrinks him, starts his flame and arm loops,
 * then rocks him while he runs off; the end of that run completes the task "burned". The flame and
 * arms loop without end, so they are sequences of their own beside the main one, which has to
 * finish for the task to complete.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon7_BrantActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::SetShown;

bool QuestForZorbelDragon7_BrantActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, flame, brantRunRef1, brantRunRef2, runTargetPos, oldArm1, oldArm2, arm1, arm2,
                              arm1Ref, arm2Ref, mouth1, mouth2, mouth3, eyeBrow1, eyeBrow2, brantBurn);
}

void QuestForZorbelDragon7_BrantActor::Start() {
    // Taken before the arms swing, as the pose ArmSequence returns to; local angles, to match
    // LocalRotate.
    if (arm1) arm1StartEuler = arm1->localEulerAngles();
    if (arm2) arm2StartEuler = arm2->localEulerAngles();
}

void QuestForZorbelDragon7_BrantActor::GetHappy() {
    SetShown(mouth1.get(), false);
    SetShown(mouth3.get(), true);
}

void QuestForZorbelDragon7_BrantActor::GetBurned() {
    SetShown(flame.get(), true);
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] { LevelActor::CheckIfSoundOnAndPlay(brantBurn.get()); });
    s.Append(Tweens::Scale(transform(), Vector3{0.5f, 0.5f, 0.5f}, 0.0f));
    s.AppendCallback([this] {
        // Both mouths are hidden because either may be showing: mouth1 if GetHappy has not run,
        // mouth3 if it has.
        SetShown(mouth1.get(), false);
        SetShown(mouth3.get(), false);
        SetShown(mouth2.get(), true);
        SetShown(eyeBrow1.get(), false);
        SetShown(eyeBrow2.get(), true);
    });
    s.AppendCallback([this] {
        if (!flame) return;
        flameSequence = Tweens::NewSequence();
        flameSequence.Append(Tweens::Scale(flame.get(), Vector3{0.8f, 0.9f, 1}, 0.1f));
        flameSequence.Append(Tweens::Scale(flame.get(), Vector3{0.9f, 0.8f, 1}, 0.1f));
        // Ends the 0.3 s flicker at full size, so the next round starts from there.
        flameSequence.Append(Tweens::Scale(flame.get(), Vector3::one(), 0.1f));
        flameSequence.SetLoops(-1);
    });
    s.AppendCallback([this] { ArmSequence(); });
    s.AppendInterval(0.6f);
    s.AppendCallback([this] {
        if (!brantRunRef1 || !brantRunRef2) return;
        // Puts him at the first angle at once, so each loop starts and ends at brantRunRef1. Three
        // loops of 0.3 s make 0.9 s, shorter than the 1.3 s run.
        transform()->SetRotation(brantRunRef1->rotation());
        runRotationSequence = Tweens::NewSequence();
        runRotationSequence.Append(agentbubba::RotateTo(transform(), brantRunRef2.get(), 0.15f));
        runRotationSequence.Append(agentbubba::RotateTo(transform(), brantRunRef1.get(), 0.15f));
        runRotationSequence.SetLoops(3);
    });
    s.Append(agentbubba::MoveTo(transform(), runTargetPos.get(), 1.3f));
    // Comes about 0.6 + 1.3 = 1.9 s after the hit, once he has reached runTargetPos.
    s.OnComplete([this] { agentbubba::CompleteTask(levelActor.get(), "burned"); });
    runSequence = s;
}

void QuestForZorbelDragon7_BrantActor::ArmSequence() {
    SetShown(oldArm1.get(), false);
    SetShown(oldArm2.get(), false);
    SetShown(arm1.get(), true);
    SetShown(arm2.get(), true);
    // The pictures are already swapped here, so without a reference the new arms show but do not
    // wave.
    if (!arm1 || !arm2 || !arm1Ref || !arm2Ref) return;
    armSequence = Tweens::NewSequence();
    armSequence.Append(Tweens::LocalRotate(arm1.get(), {0, 0, arm1Ref->localEulerAngles().z}, 0.1f));
    armSequence.Join(Tweens::LocalRotate(arm2.get(), {0, 0, arm2Ref->localEulerAngles().z}, 0.1f));
    armSequence.Append(Tweens::LocalRotate(arm1.get(), arm1StartEuler, 0.1f));
    armSequence.Join(Tweens::LocalRotate(arm2.get(), arm2StartEuler, 0.1f));
    armSequence.SetLoops(-1);
}

}  // namespace game
