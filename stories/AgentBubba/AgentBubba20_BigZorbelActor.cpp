/*
 * Runs the big Zorbel's side of the level as timed tween sequences that hand over to the other
 * actors. Start lifts Bubba and then enables hammer and barrel. From there a hammer blow leads
 * through DestroyTheHammer to a failed level, while Smith's bullet leads through GetShot to the
 * punch that also makes the Zorbel let go of Bubba. If the barrel catches him, it flies back here
 * and GetDestroyed completes the task.
 */
#include "stories/AgentBubba/AgentBubba20_BigZorbelActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "game/core/ExtensionMethods.h"
#include "stories/AgentBubba/AgentBubba20_BarrelActor.h"
#include "stories/AgentBubba/AgentBubba20_BubbaActor.h"
#include "stories/AgentBubba/AgentBubba20_HammerActor.h"
#include "stories/AgentBubba/AgentBubba20_SmithActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::SetShown;
using agentbubba::WidthTo;

bool AgentBubba20_BigZorbelActor::ReferencesSet() const {
    return agentbubba::AllSet(firstArm, armToRotate, armRotateRef2, armToLonger, armLongerRef1, armLongerRef2,
                              armLongerRef3, bubbaRef1, firstArm2, arm2ToLonger, arm2LongerStartRef, arm2LongerHitRef,
                              hitEffectSecondArm, hitEffect, hitEffectRef, laser, bb1, bb2, tiers, levelActor,
                              bubbaActor, hammerActor, barrelActor, smithActor, angrySound, laserSound, punchSound,
                              crySound, crashSound, scareSound);
}

void AgentBubba20_BigZorbelActor::Start() {
    ArmAnim();
    LevelActor::CheckIfSoundOnAndPlay(angrySound.get());
}

// Timeline: the arms are swapped at 1.0 s, the stretch ends at 1.25 s, and turning, shortening and
// lifting run together until 1.6 s. Input is enabled only then, so the player cannot act before
// Bubba is held.
void AgentBubba20_BigZorbelActor::ArmAnim() {
    Transform* bubba = bubbaActor ? bubbaActor->transform() : nullptr;
    Sequence s = Tweens::NewSequence();
    s.AppendInterval(1.0f);
    s.AppendCallback([this] {
        if (armToRotate) ExtensionMethods::ReplaceWith(firstArm.get(), armToRotate->gameObject());
    });
    s.Append(WidthTo(armToLonger.get(), armLongerRef2.get(), 0.25f).SetEase(Ease::OutSine));
    s.AppendCallback([this] {
        if (bubbaActor) bubbaActor->PlayBodyPartsLoop();
    });
    s.Append(agentbubba::RotateTo(armToRotate.get(), armRotateRef2.get(), 0.35f));
    s.Join(WidthTo(armToLonger.get(), armLongerRef3.get(), 0.35f).SetEase(Ease::OutSine));
    // Has the same 0.35 seconds as the turn and the shortening, so that Bubba and the hand arrive
    // together.
    s.Join(agentbubba::MoveTo(bubba, bubbaRef1.get(), 0.35f));
    s.AppendCallback([this] {
        LevelActor::CheckIfSoundOnAndPlay(crashSound.get());
        LevelActor::CheckIfSoundOnAndPlay(scareSound.get());
        SetShown(bubbaRef1.get(), true);
        agentbubba::TakeInput(hammerActor.get());
        agentbubba::TakeInput(barrelActor.get());
    });
}

// Two flashes of 0.15 s, each followed by 0.1 s of dark, so the hammer is destroyed 0.5 s after
// the call.
void AgentBubba20_BigZorbelActor::DestroyTheHammer() {
    LevelActor::CheckIfSoundOnAndPlay(laserSound.get());
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] { SetShown(laser.get(), true); }).AppendInterval(0.15f);
    s.AppendCallback([this] { SetShown(laser.get(), false); }).AppendInterval(0.1f);
    s.AppendCallback([this] { SetShown(laser.get(), true); }).AppendInterval(0.15f);
    s.AppendCallback([this] { SetShown(laser.get(), false); }).AppendInterval(0.1f);
    s.AppendCallback([this] {
        SetShown(laser.get(), false);
        if (hammerActor) hammerActor->GetDestroyed();
    });
}

void AgentBubba20_BigZorbelActor::GetShot() {
    Sequence s = Tweens::NewSequence();
    s.AppendInterval(0.4f);
    s.AppendCallback([this] {
        if (arm2ToLonger) ExtensionMethods::ReplaceWith(firstArm2.get(), arm2ToLonger->gameObject());
    });
    s.Insert(0.4f, WidthTo(arm2ToLonger.get(), arm2LongerHitRef.get(), 0.35f).SetEase(Ease::Linear));
    // The time is the start of the stretch plus its length, 0.4 + 0.35 = 0.75, so changing either
    // means changing this too. Smith's fall and Bubba's release both start from this one moment.
    s.InsertCallback(0.75f, [this] {
        LevelActor::CheckIfSoundOnAndPlay(punchSound.get());
        SetShown(hitEffectSecondArm.get(), true);
        ShortenTheArm();
        if (smithActor) smithActor->Fall();
    });
    // Appended steps continue from the end of the stretch: the burst hides at 0.85 s, the arm is
    // back at 1.2 s, and then the resting arm returns.
    s.AppendInterval(0.1f).AppendCallback([this] { SetShown(hitEffectSecondArm.get(), false); });
    s.Append(WidthTo(arm2ToLonger.get(), arm2LongerStartRef.get(), 0.35f).SetEase(Ease::Linear));
    s.AppendCallback([this] {
        if (arm2ToLonger) ExtensionMethods::ReplaceWith(arm2ToLonger->gameObject(), firstArm2.get());
    });
}

void AgentBubba20_BigZorbelActor::ShortenTheArm() {
    // The resting arm comes back only after the shrink, while Bubba is dropped right away without
    // waiting for it.
    WidthTo(armToLonger.get(), armLongerRef1.get(), 0.25f).SetEase(Ease::OutSine).OnComplete([this] {
        if (armToLonger) ExtensionMethods::ReplaceWith(armToLonger->gameObject(), firstArm.get());
    });
    if (bubbaActor) bubbaActor->Fall();
}

void AgentBubba20_BigZorbelActor::GetDestroyed() {
    Sequence s = Tweens::NewSequence();
    if (hitEffect && hitEffectRef) s.Append(Tweens::Scale(hitEffect.get(), hitEffectRef->localScale(), 0.1f));
    else s.AppendInterval(0.1f);
    // Everything that marks the win happens in one step, while the burst is at full size and
    // covers the change of picture.
    s.AppendCallback([this] {
        ExtensionMethods::ReplaceWith(bb1.get(), bb2.get());
        if (bubbaActor) ExtensionMethods::ReplaceWith(bubbaActor->head1.get(), bubbaActor->head2.get());
        if (smithActor) smithActor->Happy();
        agentbubba::CompleteTask(levelActor.get(), "BigZorbelEliminated");
        Cry();
    });
    s.AppendInterval(0.1f);
    if (hitEffect) s.Append(Tweens::Scale(hitEffect.get(), 0.0f, 0.1f));
}

void AgentBubba20_BigZorbelActor::Cry() {
    LevelActor::CheckIfSoundOnAndPlay(crySound.get());
    // Kept apart from the burst's sequence because it repeats without end: tears shown for 0.15 s,
    // hidden for 0.1 s.
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] { SetShown(tiers.get(), true); }).AppendInterval(0.15f);
    s.AppendCallback([this] { SetShown(tiers.get(), false); }).AppendInterval(0.1f);
    s.SetLoops(-1);
}

}  // namespace game
