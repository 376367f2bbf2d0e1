/*
 * Plays out a tap on the car: the flag stairsPositioned, set by the stairs actor, chooses between
 * a descent over the steps and a tumble. Both paths first stop the smoke loop that Start set
 * going. The descent ends in a callback that starts the drive-off, where the car's own image gives
 * way to three pose objects in turn and "carReached" goes to a task officer. The tumble ends in
 * TaskFailed on this actor's own officer.
 */
#include "stories/AgentBubba/AgentBubba7_CarActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::SetShown;

// The child counts match what the sequences index: the descent needs at least one step, the
// drive-off reads poses 0, 1 and 2.
bool AgentBubba7_CarActor::ReferencesSet() const {
    return agentbubba::AllSet(fallRef, downRefContainer, carGoAnchor, carGoRef, smokeContainer, hitEffect, hitEffectRef,
                              carHorn, slideDown, crash, accelerate) &&
           downRefContainer->childCount() > 0 && carGoAnchor->childCount() >= 3;
}

void AgentBubba7_CarActor::Start() {
    InteractableObjectsActorAbstract::Start();
    LevelActor::CheckIfSoundOnAndPlay(carHorn.get());
    StartSmoke();
}

// Builds one endless sequence out of a short fade per puff. A puff lasts 1.05 s and starts 0.3 s
// after the one before, so they overlap: three puffs start at 0, 0.3 and 0.6 s, and the round
// restarts at 1.65 s, when the last has faded.
void AgentBubba7_CarActor::StartSmoke() {
    if (!smokeContainer) return;
    masterSequence = Tweens::NewSequence();
    int index = 0;
    for (Transform* puff : smokeContainer->children()) {
        auto* image = puff->GetComponent<Image>();
        if (!image) {
            // A child without an Image still uses up its slot, which leaves a 0.3 s gap in the
            // rhythm.
            ++index;
            continue;
        }
        Color c = image->color();
        // Made transparent before it is activated; otherwise a later puff would stand there fully
        // visible until its slot came.
        image->SetColor({c.r, c.g, c.b, 0.0f});
        puff->gameObject()->SetActive(true);
        Sequence one = Tweens::NewSequence();
        one.Append(Tweens::Fade(image, 1.0f, 0.05f));
        one.Append(Tweens::Fade(image, 0.0f, 1.0f).SetEase(Ease::InQuart));
        masterSequence.Insert(0.3f * static_cast<float>(index), one);
        ++index;
    }
    masterSequence.SetLoops(-1, LoopType::Restart);
}

void AgentBubba7_CarActor::StopSmoke() {
    // The loop repeats without end, so it has to be killed; hiding the container alone would leave
    // it running.
    if (masterSequence) masterSequence.Kill();
    SetShown(smokeContainer.get(), false);
}

void AgentBubba7_CarActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    // The flag turns true when the stairs' slide completes, so a tap handled during that slide
    // still ends in the tumble.
    if (stairsPositioned)
        PlayStairsFallSequence(transform(), downRefContainer.get(), 0.18f, 0.18f, 0.05f, 0.04f, 0.12f, 6.0f,
                               Ease::InOutSine);
    else
        CarFailProcess();
}

// Each step costs move, bounce and bounce back, with the rotations joined alongside: 0.18 + 0.05 +
// 0.04 = 0.27 s with the values from ObjectProcess, so four steps take 1.08 s.
Sequence AgentBubba7_CarActor::PlayStairsFallSequence(Transform* target, Transform* fallRefsContainer,
                                                      float stepMoveDuration, float stepRotateDuration,
                                                      float bounceDuration, float bounceBackDuration,
                                                      float bounceStrength, float rotateBounceStrength, Ease stepEase) {
    if (!target || !fallRefsContainer || fallRefsContainer->childCount() == 0) return Sequence();
    Tweens::Kill(target);
    StopSmoke();
    LevelActor::CheckIfSoundOnAndPlay(slideDown.get());
    LevelActor::CheckIfSoundOnAndPlay(accelerate.get());
    Sequence s = Tweens::NewSequence();
    // Gives the first bounce a direction too: from where the target stands to the first step.
    Vector3 previous = target->position();
    for (Transform* step : fallRefsContainer->children()) {
        Vector3 at = step->position();
        s.Append(Tweens::Move(target, at, stepMoveDuration).SetEase(stepEase));
        s.Join(Tweens::Rotate(target, step->eulerAngles(), stepRotateDuration).SetEase(stepEase));
        Vector3 dir = at - previous;
        // Two steps in one place bounce straight down.
        if (dir.sqrMagnitude() < 1e-4f) dir = Vector3(0, -1, 0);
        // Reduced to length 1 so that bounceStrength is a plain distance, however far apart the
        // steps are: (3, -4, 0) becomes (0.6, -0.8, 0), and a strength of 0.12 overshoots by
        // (0.072, -0.096, 0).
        dir = dir.magnitude() > 1e-5f ? dir / dir.magnitude() : Vector3::zero();
        s.Append(Tweens::Move(target, dir * bounceStrength, bounceDuration).SetRelative().SetEase(Ease::OutQuad));
        s.Join(Tweens::Rotate(target, {0, 0, rotateBounceStrength}, bounceDuration, RotateMode::FastBeyond360)
                   .SetRelative()
                   .SetEase(Ease::OutQuad));
        // Takes back exactly the offset and the turn added above, so the target is on the step
        // again before the next move starts.
        s.Append(Tweens::Move(target, dir * -bounceStrength, bounceBackDuration).SetRelative().SetEase(Ease::InQuad));
        s.Join(Tweens::Rotate(target, {0, 0, -rotateBounceStrength}, bounceBackDuration, RotateMode::FastBeyond360)
                   .SetRelative()
                   .SetEase(Ease::InQuad));
        previous = at;
    }
    s.AppendCallback([this] { CarGoSequence(); });
    s.Play();
    return s;
}

// A relay: each picture travels to the place of the next pose, then the two are swapped there, so
// the change of picture causes no jump. The legs add up to 3 x 0.2 + 1.2 = 1.8 s before the task
// is reported.
void AgentBubba7_CarActor::CarGoSequence() {
    Transform* anchor = carGoAnchor.get();
    if (!anchor || anchor->childCount() < 3) return;
    Transform* pose0 = anchor->GetChild(0);
    Transform* pose1 = anchor->GetChild(1);
    Transform* pose2 = anchor->GetChild(2);
    Sequence s = Tweens::NewSequence();
    s.Append(MoveTo(transform(), pose0, 0.2f));
    s.AppendCallback([this, pose0] {
        SetShown(pose0, true);
        if (auto* image = GetComponent<Image>()) image->SetEnabled(false);
    });
    s.Append(MoveTo(pose0, pose1, 0.2f));
    s.AppendCallback([pose0, pose1] {
        SetShown(pose1, true);
        SetShown(pose0, false);
    });
    s.Append(MoveTo(pose1, pose2, 0.2f));
    s.AppendCallback([pose1, pose2] {
        SetShown(pose2, true);
        SetShown(pose1, false);
    });
    s.Append(MoveTo(pose2, carGoRef.get(), 1.2f));
    s.AppendCallback([this] {
        // This officer is reached through the related interactable, unlike the one CarFailProcess
        // uses. If either link is missing, the drive still plays but nothing is reported.
        LevelTaskOfficer* officer = relatedInteractableActor ? relatedInteractableActor->relatedLevelTaskOfficer.get() : nullptr;
        if (officer) officer->TaskIsCompleted("carReached");
    });
}

void AgentBubba7_CarActor::CarFailProcess() {
    StopSmoke();
    // Signed difference between the two angles. From 0 to -30, d is -30 and the turn becomes +330,
    // the same final angle; d = 40 gives -320, and d = 0 gives one full turn.
    float d = InteractibleObjectActor::NormalizeSignedAngle(agentbubba::SignedZ(fallRef.get()) - agentbubba::SignedZ(transform()));
    // The long way round: the car tumbles and still lands at the reference's angle.
    float turn = d > 0.0f ? d - 360.0f : d + 360.0f;
    Sequence s = Tweens::NewSequence();
    s.Append(MoveTo(transform(), fallRef.get(), 0.8f).SetEase(Ease::Linear));
    s.Join(Tweens::Rotate(transform(), {0, 0, turn}, 0.8f, RotateMode::FastBeyond360).SetRelative().SetEase(Ease::Linear));
    // The reference serves only as the size to grow to. After the 0.8 s fall come the growth, the
    // pause and the shrinking, 0.1 s each, so the failure is reported 1.1 s after the start.
    if (hitEffect && hitEffectRef) s.Append(Tweens::Scale(hitEffect.get(), hitEffectRef->localScale(), 0.1f));
    s.AppendCallback([this] { LevelActor::CheckIfSoundOnAndPlay(crash.get()); }).AppendInterval(0.1f);
    if (hitEffect) s.Append(Tweens::Scale(hitEffect.get(), Vector3::zero(), 0.1f));
    s.AppendCallback([this] {
        if (relatedLevelTaskOfficer) relatedLevelTaskOfficer->TaskFailed(0.5f);
    });
}

}  // namespace game
