/*
 * Plays a pour whose pictures and outcome run on separate sequences. Start sets the snoring and
 * the floating zzz going; ObjectProcess tips the pitcher, starts the splashes and, after a fixed
 * wait, checks for ice. Without ice the level is failed and the snoring is left running; with ice
 * the snoring stops, Bubba changes pose and the success is reported. The zzz sequence is kept in a
 * member because the check must be able to end it.
 */
#include "game/actors/LevelTaskOfficer.h"
#include "stories/FitnessWithBubba/PitcherActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaActs.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaKit.h"

namespace game::fitnesswithbubba {

void PitcherActor::Start() {
    InteractableObjectsActorAbstract::Start();
    acts::Play(snooringAudio.get());
    ZZZLoop();
}

void PitcherActor::ZZZLoop() {
    // All three transforms are needed; if one is missing, no loop is made and the rest of the
    // scene goes on.
    if (!zzz || !zzzRef1 || !zzzRef2) return;
    zzz->SetPosition(zzzRef1->position());
    zzzSequence = Tweens::NewSequence();
    zzzSequence.Append(agentbubba::MoveTo(zzz.get(), zzzRef2.get(), 3.0f).SetEase(Ease::Linear));
    zzzSequence.SetLoops(-1);
}

// The move and the tilt take 0.2 seconds each, so water starts at 0.4 seconds and the ice check
// comes at 2.4. The check is timed by this sequence and does not wait for the splashes to finish.
void PitcherActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    Sequence s = Tweens::NewSequence();
    s.Append(agentbubba::MoveTo(transform(), pitcherTargetPos.get(), 0.2f));
    s.Append(Tweens::Rotate(transform(), {0, 0, 96}, 0.2f));
    s.AppendCallback([this] { WaterPouring(); });
    s.AppendInterval(2.0f);
    s.AppendCallback([this] { CheckIfItWasASuccessfulPour(); });
}

void PitcherActor::WaterPouring() {
    waterPouringSequence = Tweens::NewSequence();
    waterPouringSequence.AppendCallback([this] { CreateSplashSound(); });
    // One round shows the splashes in turn, then hides them in the same order. With 4 splashes
    // that is 8 steps of 0.05 seconds, or 0.4 seconds a round and 1.2 for the three rounds.
    for (bool shown : {true, false})
        for (const Ref<GameObject>& splash : waterSplashes)
            waterPouringSequence.AppendCallback([splash, shown] { agentbubba::SetShown(splash.get(), shown); }).AppendInterval(0.05f);
    waterPouringSequence.SetLoops(3);
    waterPouringSequence.OnComplete([this] { LastWaterSplash(); });
}

void PitcherActor::CreateSplashSound() {
    // Each round gets a source of its own, so a new splash need not restart one that is still
    // sounding. The added components stay on the pitcher.
    auto* source = gameObject()->AddComponent<AudioSource>();
    source->playOnAwake = false;
    if (splashAudio) source->clip = splashAudio->clip;
    acts::Play(source);
}

void PitcherActor::LastWaterSplash() {
    GameObject* first = waterSplashes.empty() ? nullptr : waterSplashes.front().get();
    // The callbacks run after this method has returned, so they hold a Ref and not the local
    // pointer. It is null when there are no splashes.
    Ref<GameObject> firstRef = first;
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([firstRef] { agentbubba::SetShown(firstRef.get(), true); });
    if (waterSplashLastContainer)
        for (Transform* child : waterSplashLastContainer->children()) {
            Ref<Transform> c = child;
            s.AppendCallback([c] { agentbubba::SetShown(c.get(), true); }).AppendInterval(0.05f);
        }
    // The first splash stays up while the children appear one by one, and goes only with the
    // pitcher's images.
    s.AppendCallback([this, firstRef] {
        agentbubba::SetShown(firstRef.get(), false);
        PitcherDisableVisuals();
    });
}

// Only the images are switched off; the game object stays active.
void PitcherActor::PitcherDisableVisuals() {
    for (Image* image : {pitcher.get(), pitcherLine.get(), ices.get()})
        if (image) image->SetEnabled(false);
}

void PitcherActor::CheckIfItWasASuccessfulPour() {
    // Ice counts only if it is active along with all its parents, so a hidden piece of ice is the
    // same as none.
    if (!pitcherIce || !pitcherIce->activeInHierarchy()) {
        acts::Fail(this, 1.0f);
        return;
    }
    zzzSequence.Kill();
    agentbubba::SetShown(zzz.get(), false);
    if (snooringAudio) snooringAudio->Stop();
    acts::Play(bubbaHaahAudio.get());
    SuccessFullSceneAnimation();
}

void PitcherActor::SuccessFullSceneAnimation() {
    Sequence s = Tweens::NewSequence();
    // The empty call fills the same 0.2 seconds when there is no body, so the arm has a step to
    // join and the head change keeps its time.
    s.Append(bubbaBody ? Tweens::Rotate(bubbaBody.get(), Vector3::zero(), 0.2f) : Tweens::DelayedCall(0.2f, [] {}));
    if (bubbaFrontArm) s.Join(Tweens::Rotate(bubbaFrontArm.get(), Vector3::zero(), 0.2f));
    s.AppendCallback([this] { acts::Swap(bubbaHead1.get(), bubbaHead2.get()); });
    s.AppendInterval(1.0f);
    // Success is reported 1.2 seconds after the animation starts: 0.2 for the turn and 1 for the
    // pause.
    s.AppendCallback([this] {
        CindyAwakeAnim();
        acts::Report(this);
    });
}

void PitcherActor::CindyAwakeAnim() {
    acts::Swap(cindyMouth.get(), cindyAngryMouth.get());
    if (cindyAngryMouth) {
        Transform* mouth = cindyAngryMouth->transform();
        Sequence loop = Tweens::NewSequence();
        // The x scale stays at -1 so the mouth keeps its mirrored side while y goes between 1 and
        // 0.55.
        loop.Append(Tweens::Scale(mouth, Vector3{-1, 0.55f, 1}, 0.2f)).Append(Tweens::Scale(mouth, Vector3{-1, 1, 1}, 0.2f));
        loop.SetLoops(-1);
    }
    acts::Swap(cindyFrontArm1.get(), cindyFrontArm2.get());
    acts::Swap(cindyBackArm1.get(), cindyBackArm2.get());
}

}  // namespace game::fitnesswithbubba
