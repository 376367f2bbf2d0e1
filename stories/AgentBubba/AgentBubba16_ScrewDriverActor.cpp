/*
 * Takes out one screw for each accepted use of the screwdriver and drops the vent when the fourth
 * is gone. ObjectProcess starts Screwing, which finds the screw's group from the current target
 * and plays the removal as one sequence. Its last callback readies the tool for the next screw and
 * counts this one, and VentFallCheck finally releases the Zorbel.
 */
#include "stories/AgentBubba/AgentBubba16_ScrewDriverActor.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubba16_BigZorbelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::MoveTo;
using agentbubba::RotateTo;


// Climbs three parents up from the target and returns null if the chain is shorter or the group
// lacks the expected children. Screwing indexes those children without further checks, so any
// change to its indexes must be matched here.
Transform* AgentBubba16_ScrewDriverActor::ScrewGroupOf(Transform* target) {
    Transform* t = target;
    for (int level = 0; level < 3 && t; ++level) t = t->parent();
    // The group holds the screw (with its pulled-out place) and the drop place.
    if (!t || t->childCount() < 2 || t->GetChild(0)->childCount() < 3 || t->GetChild(0)->GetChild(0)->childCount() < 1)
        return nullptr;
    return t;
}

bool AgentBubba16_ScrewDriverActor::ReferencesSet() const {
    if (!agentbubba::AllSet(relatedLvlActor, screwingRef, nextScrewWaitPos, vent, ventFallRef, lastRef, redEyes,
                            bigZorbelActor, unscrewSound) ||
        transform()->childCount() < 1 || !relatedInteractableActor)
        return false;
    // The required four targets match the count at which VentFallCheck lets the vent fall.
    const auto& targets = relatedInteractableActor->multipleTargetObjects;
    return targets.size() == 4 && std::all_of(targets.begin(), targets.end(), [](const Ref<GameObject>& t) {
               return t && ScrewGroupOf(t->transform());
           });
}

void AgentBubba16_ScrewDriverActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    Screwing();
}

void AgentBubba16_ScrewDriverActor::Screwing() {
    InteractibleObjectActor* object = relatedInteractableActor.get();
    Ref<GameObject> target = object ? object->targetObject.get() : nullptr;
    Transform* group = target ? ScrewGroupOf(target->transform()) : nullptr;
    if (!group) return;
    // These pointers are looked up before the sequence starts, because the screw later leaves its
    // parent and the child indexes would then no longer lead to it.
    Transform* screw = group->GetChild(0)->GetChild(0);
    Transform* hold = screw->GetChild(0);
    Transform* pulledOut = group->GetChild(0)->GetChild(2);
    Transform* dropPlace = group->GetChild(1);
    Transform* tip = transform()->GetChild(0);
    Sequence s = Tweens::NewSequence();
    // Hanging the screwdriver under the screw's own child makes it travel along while the screw is
    // pulled out.
    s.AppendCallback([this, hold] {
        LevelActor::CheckIfSoundOnAndPlay(unscrewSound.get());
        transform()->SetParent(hold, true);
    });
    s.Append(Tweens::LocalMove(transform(), Vector3::zero(), 0.2f));
    s.Join(RotateTo(tip, screwingRef.get(), 0.2f));
    if (screwingRef) s.Join(Tweens::Scale(tip, screwingRef->localScale(), 0.2f));
    s.AppendInterval(0.1f);
    s.Append(MoveTo(screw, pulledOut, 0.6f));
    // Parts the two before they move on: a screwdriver still under the screw would be carried to
    // the drop place.
    s.AppendCallback([this, screw, dropPlace] {
        screw->SetParent(dropPlace, true);
        transform()->SetParent(nextScrewWaitPos.get(), true);
    });
    s.Append(MoveTo(transform(), nextScrewWaitPos.get(), 0.2f));
    s.Join(MoveTo(screw, dropPlace, 0.3f)).Join(RotateTo(screw, dropPlace, 0.3f));
    // The target is captured at the start, so the one removed is the one this sequence worked on.
    // It is taken out before AssignTheRectTransforms is called.
    s.AppendCallback([this, target] {
        if (InteractibleObjectActor* o = relatedInteractableActor.get()) {
            o->getBackPosObject = nextScrewWaitPos ? nextScrewWaitPos->gameObject() : nullptr;
            o->interactable = true;
            agentbubba::RemoveTarget(o, target.get());
            o->AssignTheRectTransforms();
        }
        ++removedScrewCounter;
        VentFallCheck();
    });
}

void AgentBubba16_ScrewDriverActor::VentFallCheck() {
    // An exact match lets the fall start once, on the step from three to four; further counts
    // would not repeat it.
    if (removedScrewCounter != 4) return;
    agentbubba::SetShown(redEyes.get(), false);
    // These tweens start together. Attack waits for the 0.2 second rotation, while the screwdriver
    // is still on its 0.3 second way to lastRef.
    MoveTo(vent.get(), ventFallRef.get(), 0.2f);
    RotateTo(vent.get(), ventFallRef.get(), 0.2f).OnComplete([this] {
        if (bigZorbelActor) bigZorbelActor->Attack();
    });
    MoveTo(transform(), lastRef.get(), 0.3f);
}

}  // namespace game
