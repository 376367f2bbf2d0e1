/*
 * Leads the flexing scene from one ready state to the next by switching touch on as each movement
 * ends. Cindy's leg opens the way for the touch on Bubba's leg; his raised leg makes his arm
 * touchable, and Cindy's raised arm does the same for the broom.
 */
#include "game/actors/LevelTaskOfficer.h"
#include "stories/FitnessWithBubba/BubbaFlexActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaActs.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaKit.h"

namespace game::fitnesswithbubba {

void BubbaFlexActor::Start() {
    InteractableObjectsActorAbstract::Start();
    CindyLegRise();
}

void BubbaFlexActor::CindyLegRise() {
    Sequence s = Tweens::NewSequence();
    s.AppendInterval(1.0f);
    // Either branch takes 0.3 s, so touch is switched on 1.3 s after the start with or without a
    // leg.
    if (cindyLeg) s.Append(Tweens::LocalRotate(cindyLeg.get(), {0, 0, -55}, 0.3f));
    else s.AppendInterval(0.3f);
    s.AppendCallback([this] { SetTouchable(relatedInteractableActor.get(), true); });
}

void BubbaFlexActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    // Switched off before the leg moves, so a second touch cannot start the rise again.
    SetTouchable(relatedInteractableActor.get(), false);
    BubbaLegRise();
}

void BubbaFlexActor::BubbaLegRise() {
    acts::Play(legRiseAudio.get());
    Sequence s = Tweens::NewSequence();
    s.Append(agentbubba::MoveTo(bubbaLeg.get(), bubbaLegRiseRef.get(), 0.3f));
    s.Join(agentbubba::RotateTo(bubbaLeg.get(), bubbaLegRiseRef.get(), 0.3f));
    // The sweating and Cindy's arm only start here. The report does not wait for them, and the
    // broom becomes touchable about 0.6 s after Bubba's arm.
    s.AppendCallback([this] {
        acts::Swap(bubbaHead1.get(), bubbaHead2.get());
        Sweating();
        CindyArmRise();
        SetTouchable(bubbaArmInteractable.get(), true);
        acts::Report(this);
    });
}

void BubbaFlexActor::CindyArmRise() {
    Sequence s = Tweens::NewSequence();
    s.Append(agentbubba::RotateTo(cindyArmBottom.get(), cindyArmBottomRef.get(), 0.3f));
    // The lower arm is swapped for the straight one only after its turn, then the upper arm and
    // the head turn together.
    s.AppendCallback([this] { acts::Swap(cindyArmBottom.get(), cindyArmStraight.get()); });
    s.Append(agentbubba::RotateTo(cindyArmTop.get(), cindyArmTopRef.get(), 0.3f));
    s.Join(agentbubba::RotateTo(cindyHead.get(), cindyHeadRef.get(), 0.3f));
    s.AppendCallback([this] { SetTouchable(broomInteractable.get(), true); });
}

void BubbaFlexActor::Sweating() {
    acts::Play(bubbaSweatingAudio.get());
    sweatSequence = acts::ShowHideLoop(sweatingContainer.get(), 0.15f);
}

}  // namespace game::fitnesswithbubba
