/*
 * Plays one calendar day per touch: the clock hands spin, Bubba's arm makes its strokes, and the
 * front entries of two lists are shown and removed. Start hooks ClockProcess to the touch object
 * on the same game object, and from there control runs through BubbaDrawAnimation to
 * DrawOnCalender. Touch is off while the arm draws and comes back on in DrawOnCalender, so two
 * rounds do not overlap. When the first list runs empty, EndSceneProcess reports the task and
 * plays the closing faces.
 */
#include "stories/FitnessWithBubba/ClockActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaKit.h"

namespace game::fitnesswithbubba {

using Swap = InteractableObjectsActorAbstract;

void ClockActor::Start() {
    // The listener captures a bare this, so it is registered with this component's life token as
    // its owner.
    if (auto* object = GetComponent<InteractibleObjectActor>())
        object->interactibleProcess.AddListener([this](LevelTaskOfficer* o) { ClockProcess(o); }, {.owner = lifeToken()});
}

void ClockActor::ClockProcess(LevelTaskOfficer* officer) {
    if (calenderDaysList.empty()) return;
    LevelActor::CheckIfSoundOnAndPlay(clockAudio.get());
    // First touch only: the faces change once, and a second call would start another endless mouth
    // loop on the same transform.
    if (calenderCount == 0) {
        if (pen) pen->SetActive(true);
        Swap::SwitchStates(mouthSmile.get(), mouthLiked.get());
        Swap::SwitchStates(cindyMouth.get(), cindyMouthSad.get());
        Swap::SwitchStates(eyeBrowStraight.get(), eyeBrowHill.get());
        Swap::SwitchStates(bubbaEye1.get(), bubbaEye2.get());
        CindyMouthLoop();
    }
    relatedLevelTaskOfficer = officer;
    SetTouchable(GetComponent<InteractibleObjectActor>(), false);
    BubbaDrawAnimation();
}

void ClockActor::CindyMouthLoop() {
    Transform* mouth = Of(cindyMouthSad);
    if (!mouth) return;
    Sequence s = Tweens::NewSequence();
    // x stays at -1 in both steps, so the mouth remains mirrored while its height moves between
    // 0.55 and 1.
    s.Append(Tweens::Scale(mouth, Vector3{-1, 0.55f, 1}, 0.2f));
    s.Append(Tweens::Scale(mouth, Vector3{-1, 1, 1}, 0.2f));
    s.SetLoops(-1);
}

void ClockActor::BubbaDrawAnimation() {
    // A day goes by: three turns of the minute hand, one of the hour hand.
    if (minutes)
        Tweens::Rotate(minutes->transform(), {0, 0, -1080}, 1.1f, RotateMode::FastBeyond360).SetRelative().SetEase(Ease::Linear);
    if (hours)
        Tweens::Rotate(hours->transform(), {0, 0, -360}, 1.1f, RotateMode::FastBeyond360).SetRelative().SetEase(Ease::Linear);
    Transform* arm = Of(bubbaArm);
    Sequence s = Tweens::NewSequence();
    // Four arm steps of 0.3 s take 1.2 s, so the hands, which turn for 1.1 s, are done before the
    // day is marked.
    s.Append(RotateStep(arm, {0, 0, -87}, 0.3f));
    s.AppendCallback([this] { LevelActor::CheckIfSoundOnAndPlay(markerAudio.get()); });
    for (float z : {-68.0f, -87.0f, -68.0f}) s.Append(RotateStep(arm, {0, 0, z}, 0.3f));
    s.OnComplete([this] { DrawOnCalender(); });
}

void ClockActor::DrawOnCalender() {
    if (calenderDaysList.empty()) return;
    // A null entry shows nothing but is still removed, so it uses up a touch like a real day.
    if (calenderDaysList.front()) calenderDaysList.front()->SetActive(true);
    calenderDaysList.erase(calenderDaysList.begin());
    if (!calenderDaysOList.empty()) {
        if (calenderDaysOList.front()) calenderDaysOList.front()->SetActive(true);
        calenderDaysOList.erase(calenderDaysOList.begin());
    }
    SetTouchable(GetComponent<InteractibleObjectActor>(), true);
    ++calenderCount;
    // The first list alone decides the end: with three entries, the third touch empties it and
    // brings calenderCount to 3.
    if (calenderDaysList.empty()) EndSceneProcess();
}

void ClockActor::EndSceneProcess() {
    // The task is reported before the closing faces, which follow at 0.3 s for Bubba and 1.3 s for
    // Cindy.
    Report(GetComponent<InteractibleObjectActor>());
    Sequence s = Tweens::NewSequence();
    s.Append(RotateStep(Of(bubbaArm), {0, 0, -20}, 0.3f));
    s.AppendCallback([this] { BubbaAction(); });
    s.AppendInterval(1.0f);
    s.AppendCallback([this] { CindyAction(); });
}

void ClockActor::BubbaAction() {
    LevelActor::CheckIfSoundOnAndPlay(bubbaSadAudio.get());
    Swap::SwitchStates(bubbaEye2.get(), bubbaEye3.get());
    Swap::SwitchStates(mouthLiked.get(), mouthSad.get());
}

void ClockActor::CindyAction() {
    Swap::SwitchStates(cindyMouthSad.get(), cindyHappyMouth.get());
    Swap::SwitchStates(cindyEye1.get(), cindyEye2.get());
}

}  // namespace game::fitnesswithbubba
