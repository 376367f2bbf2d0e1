/*
 * Carries the photo scene from the drop to the report. Start subscribes to the object's process
 * event, and the handler changes the picture and starts a coroutine that gets Bubba up. The
 * coroutine ends by starting a walk tween, whose completion runs Scene4Process, where Cindy's
 * parts change and the task is reported.
 */
#include "stories/FitnessWithBubba/PrinterOutputActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaKit.h"

namespace game::fitnesswithbubba {

using Swap = InteractableObjectsActorAbstract;

void PrinterOutputActor::Start() {
    if (auto* object = GetComponent<InteractibleObjectActor>())
        object->interactibleProcess.AddListener([this](LevelTaskOfficer* o) { PrinterOutputProcess(o); },
                                                {.owner = lifeToken()});
}

// Only the printed image is disabled, not the game object, which still has the coroutine to run.
void PrinterOutputActor::PrinterOutputProcess(LevelTaskOfficer* officer) {
    LevelActor::CheckIfSoundOnAndPlay(photoStick.get());
    LevelActor::CheckIfSoundOnAndPlay(bubbaHaah.get());
    relatedLevelTaskOfficer = officer;
    if (pictureBubbaHead) pictureBubbaHead->SetActive(true);
    if (printerOutputImage) printerOutputImage->SetEnabled(false);
    StartCoroutine(BubbaWalksToThePicture());
}

Routine PrinterOutputActor::BubbaWalksToThePicture() {
    Swap::SwitchStates(bubbaHeadScene1_2.get(), bubbaHeadScene3.get());
    // The head changes at once, but Bubba stands up only after this wait, half a second by
    // default.
    co_await WaitForSeconds{bubbaGoPictureDelay};
    Swap::SwitchStates(bubbaSitting.get(), bubbaStanding.get());
    // Without the standing figure or its target there is no walk, and Scene4Process is not reached
    // from here.
    if (!bubbaStanding || !bubbaStandingTargetPos) co_return;
    Tweens::Move(bubbaStanding->transform(), bubbaStandingTargetPos->transform()->position(), bubbaWalkDuration)
        .SetEase(Ease::InOutSine)
        .OnComplete([this] { Scene4Process(); });
}

void PrinterOutputActor::Scene4Process() {
    LevelActor::CheckIfSoundOnAndPlay(bubbaWow.get());
    // A duration of 0 makes the turn immediate; the negative x scale mirrors the figure.
    if (bubbaStanding) Tweens::ScaleX(bubbaStanding->transform(), -0.55f, 0.0f);
    Sequence s = Tweens::NewSequence();
    s.AppendInterval(1.0f);
    // Each old part is hidden just before its replacement is shown, in the order mouth, arm, head.
    AppendShown(s, cindySadMouth.get(), false);
    AppendShown(s, cindyHappyMouth.get(), true);
    AppendShown(s, cindyArm1.get(), false);
    AppendShown(s, cindyArm2.get(), true);
    AppendShown(s, cindyHead1.get(), false);
    AppendShown(s, cindyHead2.get(), true);
    // The report comes last, after the parts have changed, and the component is looked up at that
    // moment.
    s.AppendCallback([this] { Report(GetComponent<InteractibleObjectActor>()); });
}

}  // namespace game::fitnesswithbubba
