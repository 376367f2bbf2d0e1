/*
 * Undoes a vent with the screwdriver in one timed sequence. A drop picks the nearest vent still
 * among the targets, visits its screws, opens it, returns to the rest position and counts it. With
 * four screws the vent opens after 4 * (0.12 + 4 * 0.075) = 1.68 s, and the screwdriver is back at
 * 1.98 s.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho4_ScrewActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho4_VentActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::RotateTo;

void SmithJoeVWho4_ScrewActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    LevelActor::CheckIfSoundOnAndPlay(screwSound.get());
    screwSequence.Kill();
    if (!relatedInteractableActor) return;
    GameObject* ventObject = smithjoevwho::Nearest(transform(), relatedInteractableActor->multipleTargetObjects);
    auto* vent = ventObject ? ventObject->GetComponent<SmithJoeVWho4_VentActor>() : nullptr;
    if (!vent) return;
    // Struck off at once, so that a later drop cannot pick this vent again.
    agentbubba::RemoveTarget(relatedInteractableActor.get(), ventObject);

    Transform* screwdriver = transform();
    screwSequence = Tweens::NewSequence();
    Transform* screws = vent->screwPosesContainer.get();
    const int count = screws ? std::min(screws->childCount(), 4) : 0;
    for (int i = 0; i < count; ++i) {
        Transform* screw = screws->GetChild(i);
        screwSequence.Append(MoveTo(screwdriver, screw, 0.12f));
        screwSequence.Join(RotateTo(screwdriver, screw, 0.12f));
        // The last squeeze of the fourth screw goes to 1.0 and restores full height; with fewer
        // than four screws the screwdriver would be left at 0.65.
        for (float squeeze : {0.55f, 0.65f, 0.55f, i == 3 ? 1.0f : 0.65f})
            screwSequence.Append(Tweens::ScaleY(screwdriver, squeeze, 0.075f));
    }
    Ref<SmithJoeVWho4_VentActor> opened = vent;
    screwSequence.AppendCallback([opened] {
        if (opened) opened->VentOpen();
    });
    screwSequence.Append(MoveTo(screwdriver, startRef.get(), 0.3f));
    screwSequence.Join(RotateTo(screwdriver, startRef.get(), 0.3f));
    screwSequence.AppendCallback([this] {
        ++screwedAmount;
        // The count is 1 only after the first vent, so touch comes back for one more vent and not
        // after that.
        if (screwedAmount == 1) smithjoevwho::SetInteractable(this, true);
    });
    screwSequence.SetEase(Ease::Linear);
}

}  // namespace game
