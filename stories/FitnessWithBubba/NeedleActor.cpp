/*
 * Start sets off the endless tussle and the opening sounds, and registers NeedleProcess as the
 * listener that begins the vet's visit. The visit is a single sequence: injection, needle back to
 * its start, vet to the dog, neck device fitted, vet back, second device made touchable, report.
 * The tussle goes on throughout and ends only when StopAnimations is called, which NeckDeviceActor
 * does once the second device is on Bubba.
 */
#include "stories/FitnessWithBubba/NeedleActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaKit.h"

namespace game::fitnesswithbubba {

void NeedleActor::Start() {
    if (auto* object = GetComponent<InteractibleObjectActor>()) {
        object->interactibleProcess.AddListener([this](LevelTaskOfficer* o) { NeedleProcess(o); }, {.owner = lifeToken()});
        interactibleObjectActor = object;
    }
    // The start poses are taken before anything moves, since the visit later brings the needle and
    // the vet back to them.
    if (vet) vetStartPoint = vet->transform()->position();
    if (needle) {
        needleStartPoint = needle->transform()->position();
        needleStartRotation = needle->transform()->eulerAngles();
    }
    fakeArmFollow = true;
    BubbaCindyFightAnim();
    SoundAtBeginning();
}

void NeedleActor::Update() {
    if (fakeArmFollow) CindyFakeArmFollow();
}

void NeedleActor::CindyFakeArmFollow() {
    if (cindyFrontArmBottom && cindyFrontArmBottomFake) cindyFrontArmBottomFake->SetPosition(cindyFrontArmBottom->position());
}

void NeedleActor::SoundAtBeginning() {
    Sequence s = Tweens::NewSequence();
    s.AppendInterval(0.5f);
    s.AppendCallback([this] { LevelActor::CheckIfSoundOnAndPlay(bubbaGreedyAudio.get()); });
    // Counted from the end of the first wait, so Cindy is heard at 0.5 + 0.7 = 1.2 s.
    s.AppendInterval(0.7f);
    s.AppendCallback([this] { LevelActor::CheckIfSoundOnAndPlay(cindySufferAudio.get()); });
}

void NeedleActor::BubbaCindyFightAnim() {
    bubbaArmSequence = Tweens::NewSequence();
    if (bubbaBackArm) {
        bubbaArmSequence.Append(Tweens::Rotate(bubbaBackArm.get(), {0, 0, 35}, 0.3f));
        bubbaArmSequence.Append(Tweens::Rotate(bubbaBackArm.get(), {0, 0, 50}, 0.3f));
    }
    bubbaArmSequence.SetLoops(-1);
    bubbaCindyFightSequence = Tweens::NewSequence();
    if (bubba && cindy) {
        const float bubbaX = bubba->position().x;
        const float cindyX = cindy->position().x;
        // The ends of the swing are fixed from the starting x, so it does not drift over the
        // rounds: from 100, Bubba goes to 105 and then 95. Cindy moves only after him, and a round
        // takes 4 * 0.6 = 2.4 s.
        bubbaCindyFightSequence.Append(Tweens::MoveX(bubba.get(), bubbaX + 5, 0.6f));
        bubbaCindyFightSequence.Append(Tweens::MoveX(bubba.get(), bubbaX - 5, 0.6f));
        bubbaCindyFightSequence.Append(Tweens::MoveX(cindy.get(), cindyX + 3, 0.6f));
        bubbaCindyFightSequence.Append(Tweens::MoveX(cindy.get(), cindyX - 3, 0.6f));
    }
    bubbaCindyFightSequence.SetLoops(-1, LoopType::Restart);
}

void NeedleActor::NeedleProcess(LevelTaskOfficer*) {
    using agentbubba::MoveTo;
    Transform* n = Of(needle);
    Transform* v = Of(vet);
    needleSequence = Tweens::NewSequence();
    // A reference, so that the steps below are added to the stored sequence.
    Sequence& s = needleSequence;
    s.Append(RotateStep(n, {0, 0, 110}, 0.2f));
    s.Append(MoveTo(n, needlePoint1.get(), 0.1f));
    AppendShown(s, dogNeedlePoint.get(), true);
    s.AppendCallback([this] { LevelActor::CheckIfSoundOnAndPlay(needleInjectionAudio.get()); });
    s.Append(MoveTo(n, needlePoint2.get(), 0.3f));
    // The needle is already at this point, so the step serves as a 0.5 s pause; the second move to
    // needlePoint1 below does the same.
    s.Append(MoveTo(n, needlePoint2.get(), 0.5f));
    s.Append(MoveTo(n, needlePoint1.get(), 0.2f));
    s.Append(MoveTo(n, needlePoint1.get(), 0.5f));
    s.Append(MoveStep(n, needleStartPoint, 0.2f));
    s.Append(RotateStep(n, needleStartRotation, 0.2f));
    AppendShown(s, dogNeedlePoint.get(), false);
    // The vet sets off only when the needle is back, at 2.2 s of sequence time.
    s.Append(MoveTo(v, vetMovePoint.get(), 1.0f));
    // Turns both arms together. The left arm's step is appended first because the right arm's turn
    // is joined to it.
    auto arms = [&](float z, float seconds) {
        s.Append(RotateStep(Of(vetLeftArm), {0, 0, z}, seconds));
        if (vetRightArm) s.Join(Tweens::Rotate(Of(vetRightArm), {0, 0, z}, seconds));
    };
    arms(-42, 0.4f);
    // Placed between the two arm moves, so the device changes from the vet to the dog while the
    // arms are at -42.
    s.AppendCallback([this] { ActivateDogNeckDevice(); });
    arms(-16, 0.2f);
    s.AppendCallback([this] {
        if (needle && chair) needle->transform()->SetParent(chair.get());
    });
    // A scale of zero length turns the vet round at this moment of the sequence; doing it directly
    // would flip him before the visit starts.
    if (v) s.Append(Tweens::ScaleX(v, -1.0f, 0.0f));
    s.Append(MoveStep(v, vetStartPoint, 1.0f));
    // Made touchable before the report, so the next object is ready when the task moves on.
    s.AppendCallback([this] { SetTouchable(neckDeviceInteractible.get(), true); });
    s.AppendCallback([this] { Report(interactibleObjectActor.get()); });
    // One ease over the whole visit, not per step.
    s.SetEase(Ease::InOutSine);
}

void NeedleActor::ActivateDogNeckDevice() {
    if (neckDeviceVet) neckDeviceVet->SetActive(false);
    LevelActor::CheckIfSoundOnAndPlay(neckDeviceAudio.get());
    if (neckDeviceDogFront) neckDeviceDogFront->SetActive(true);
    if (neckDeviceDogBack) neckDeviceDogBack->SetActive(true);
}

void NeedleActor::StopAnimations() {
    // Update stops copying the position, and the fake arm stays where it was last put.
    fakeArmFollow = false;
    bubbaCindyFightSequence.Kill();
    bubbaArmSequence.Kill();
}

}  // namespace game::fitnesswithbubba
