/*
 * Plays the reveal of the new car. SwitchTheCar hides the old car, steps through the pictures in
 * switchProcessesList one at a time, then shows the new car, surprises Bubba and starts the stars
 * before the task completes. PlayShine gives each star its own endless tween, tagged with the star
 * so that it can be killed later.
 */
#include "stories/AgentBubba/AgentBubba4_ParkSpotActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubba4_BubbaActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::SetShown;

bool AgentBubba4_ParkSpotActor::ReferencesSet() const {
    return !switchProcessesList.empty() && agentbubba::AllSet(levelActor, bubbaActor, carRevealSound, oldCar, newCar);
}

void AgentBubba4_ParkSpotActor::SwitchTheCar() {
    LevelActor::CheckIfSoundOnAndPlay(carRevealSound.get());
    SetShown(oldCar.get(), false);
    Sequence s = Tweens::NewSequence();
    for (size_t i = 0; i < switchProcessesList.size(); ++i) {
        // The index is captured by value because the callback runs after the loop has ended. Each
        // step hides its predecessor, so one picture shows at a time.
        s.AppendCallback([this, i] {
            if (i > 0) SetShown(switchProcessesList[i - 1].get(), false);
            SetShown(switchProcessesList[i].get(), true);
        });
        s.AppendInterval(switchProcessFrequency);
    }
    s.AppendCallback([this] {
        // No later step hides the last picture, so it is done here. With three steps of 0.15 s
        // this happens at 0.45 s, and the task completes at about 0.55 s.
        if (!switchProcessesList.empty()) SetShown(switchProcessesList.back().get(), false);
        SetShown(newCar.get(), true);
        if (bubbaActor) bubbaActor->Surprise();
        if (newCar) PlayShine(newCar->transform());
    });
    s.AppendInterval(0.1f).AppendCallback([this] {
        agentbubba::CompleteTask(levelActor.get(), "carRevealed");
    });
}

void AgentBubba4_ParkSpotActor::PlayShine(Transform* starsContainer) {
    if (!starsContainer) return;
    for (Transform* star : starsContainer->children()) {
        star->gameObject()->SetActive(true);
        // Ends a shine still running on this star, found by the id set below, so two loops never
        // drive the same star.
        Tweens::Kill(star);
        Vector3 s = star->localScale();
        // Random delay, speeds and turning direction keep the stars from pulsing in step.
        float delay = Random::Range(0.0f, 0.6f);
        float f1 = Random::Range(0.8f, 1.2f);
        float f2 = Random::Range(0.8f, 1.2f);
        float d = Random::value() > 0.5f ? 1.0f : -1.0f;
        Sequence q = Tweens::NewSequence();
        q.Append(Tweens::Scale(star, s * maxScale, f1 * scaleDuration).SetEase(Ease::InOutSine));
        q.Append(Tweens::Scale(star, s * minScale, f1 * scaleDuration).SetEase(Ease::InOutSine));
        // Joined to the shrinking, not the growing. With f1 and f2 at 1, the star grows until 0.8
        // s, then shrinks until 1.6 s while the rotation runs until 2.0 s; Yoyo then plays it all
        // backwards.
        q.Join(Tweens::LocalRotate(star, {0, 0, d * rotationAngle}, f2 * rotationDuration).SetEase(Ease::InOutSine));
        q.SetId(star).SetDelay(delay).SetLoops(-1, LoopType::Yoyo);
    }
}

void AgentBubba4_ParkSpotActor::StopShine(Transform* starsContainer) {
    if (!starsContainer) return;
    // The loops have no end of their own, so killing by star is what stops them.
    for (Transform* star : starsContainer->children()) Tweens::Kill(star);
}

}  // namespace game
