/*
 * Moves the tomato onto its target and swaps it for the sauce, then plays the happy ending in two
 * beats. EndScene runs when the move completes and also ends the food play sequence held by
 * HammerActor. Bubba reacts first; Cindy's change and the report come together afterwards.
 */
#include "game/actors/LevelTaskOfficer.h"
#include "stories/FitnessWithBubba/SmashedTomatoActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaActs.h"
#include "stories/FitnessWithBubba/FitnessWithBubbaKit.h"
#include "stories/FitnessWithBubba/HammerActor.h"

namespace game::fitnesswithbubba {

void SmashedTomatoActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    acts::Play(smashedTomatoAudio.get());
    // The target is resolved step by step, since the component, its target or both may be null;
    // MoveTo then gets a null transform.
    GameObject* target = relatedInteractableActor ? relatedInteractableActor->targetObject.get() : nullptr;
    agentbubba::MoveTo(transform(), target ? target->transform() : nullptr, 0.15f).OnComplete([this] { EndScene(); });
}

void SmashedTomatoActor::EndScene() {
    // Only the image is hidden. The object stays active, as the callbacks below still use its
    // fields.
    if (auto* image = GetComponent<Image>()) image->SetEnabled(false);
    agentbubba::SetShown(sause.get(), true);
    // The sequence belongs to the hammer, so it is killed through that actor before Bubba's head
    // is changed.
    if (hammerActor) hammerActor->bubbaFoodPlaySequence.Kill();
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] {
        acts::Swap(bubbaHead1.get(), bubbaHead2.get());
        acts::Play(bubbaHappyAudio.get());
    });
    // Leaves 0.4 seconds for Bubba's reaction before Cindy's.
    s.AppendInterval(0.4f);
    s.AppendCallback([this] {
        acts::Swap(cindyHead1.get(), cindyHead2.get());
        acts::Swap(cindyBackArm1.get(), cindyBackArm2.get());
        acts::Swap(cindyFrontArm1.get(), cindyFrontArm2.get());
        acts::Report(this);
    });
}

}  // namespace game::fitnesswithbubba
